// Windows command lines and the arguments that the system's CommandLineToArgvW makes of them
// (the program's name left out), each with whether a "*" or "?" of it stood outside quotes.
#pragma once

#include <string_view>
#include <vector>

namespace holovar::test_support {

struct SplitArgument {
    std::string_view text;  // UTF-8
    bool has_wildcards;
};

struct CommandLineCase {
    std::u16string_view line;
    std::vector<SplitArgument> arguments;
};

inline const CommandLineCase kCommandLineCases[] = {
    {u"prog a b", {{"a", false}, {"b", false}}},
    {u"prog  \t a\t", {{"a", false}}},
    {u"prog \"a b\" c", {{"a b", false}, {"c", false}}},
    {u"prog \"\" x", {{"", false}, {"x", false}}},
    {u"prog a \"", {{"a", false}, {"", false}}},
    {u"prog \"a", {{"a", false}}},
    // Two quotes in a quoted part are one, and end it.
    {u"prog \"a\"\"b c\" d", {{"a\"b", false}, {"c d", false}}},
    {u"prog \"a\"\"\"b c\" d", {{"a\"b c", false}, {"d", false}}},
    {u"prog a\"\"b c", {{"ab", false}, {"c", false}}},
    {u"prog \"\"\"\" x", {{"\" x", false}}},
    {u"prog \"\"\"a\"\"\" x", {{"\"a\"", false}, {"x", false}}},
    {u"prog \"a\"b\"c d\"", {{"abc d", false}}},
    // Backslashes count only before a quote.
    {u"prog \"a\\\"b\" c", {{"a\"b", false}, {"c", false}}},
    {u"prog a\\\\\"b c\" d", {{"a\\b c", false}, {"d", false}}},
    {u"prog a\\\\\\\"b c", {{"a\\\"b", false}, {"c", false}}},
    {u"prog a\\b\\ c", {{"a\\b\\", false}, {"c", false}}},
    {u"prog \"C:\\x y\\\" z", {{"C:\\x y\" z", false}}},
    {u"prog \"C:\\x y\\\\\" z", {{"C:\\x y\\", false}, {"z", false}}},
    // The program's name: quoted, or up to a blank, whatever quotes it holds.
    {u"\"C:\\Program Files\\p.exe\" a", {{"a", false}}},
    {u"C:\\p\"x y\"z.exe a", {{"yz.exe a", false}}},
    {u"prog", {}},
    // Letters beyond ASCII.
    {u"prog \u017Elu\u0165ou\u010Dk\u00FD.txt \u0414\u043C\u0438\u0442\u0440\u0438\u0439",
     {{"\xC5\xBElu\xC5\xA5ou\xC4\x8Dk\xC3\xBD.txt", false},
      {"\xD0\x94\xD0\xBC\xD0\xB8\xD1\x82\xD1\x80\xD0\xB8\xD0\xB9", false}}},
    // Wildcards: outside quotes they count, inside not.
    {u"prog *.txt ?.txt", {{"*.txt", true}, {"?.txt", true}}},
    {u"prog \"*.txt\" \"a?\"", {{"*.txt", false}, {"a?", false}}},
    {u"prog \"C:\\Moje dopisy\"\\*.txt", {{"C:\\Moje dopisy\\*.txt", true}}},
    {u"prog \"a*\"b? c", {{"a*b?", true}, {"c", false}}},
    {u"prog \\\"*", {{"\"*", true}}},
};

}  // namespace holovar::test_support
