// The copy's name: the input's folder and name with "2" before the extension.
#include "conversion/output_path.h"

#include <gtest/gtest.h>

#include <string_view>

#include "platform/path_parts.h"

namespace holovar {
namespace {

using platform::PathRules;

struct NameCase {
    std::string_view input;
    // The copy's name where `separator` separates folders (or everywhere, for '\0'), and
    // where it is an ordinary character of a name: "\" and ":" separate on Windows only.
    std::string_view output;
    char separator;
    std::string_view output_where_ordinary;
};

const NameCase kNameCases[] = {
    {R"(C:\texty\dopis.txt)", R"(C:\texty\dopis2.txt)", '\0', ""},
    {R"(C:\a\b.html)", R"(C:\a\b2.html)", '\0', ""},
    {R"(C:\a\readme)", R"(C:\a\readme2)", '\0', ""},
    {R"(C:\a.b\readme)", R"(C:\a.b\readme2)", '\\', R"(C:\a2.b\readme)"},
    {"C:x.y:readme", "C:x.y:readme2", ':', "C:x2.y:readme"},
    {"/home/a.b/readme", "/home/a.b/readme2", '\0', ""},
    {"texty/dopis.txt", "texty/dopis2.txt", '\0', ""},
    {"dopis.txt", "dopis2.txt", '\0', ""},
    {"notes2.js", "notes22.js", '\0', ""},
    {"archiv.tar.gz", "archiv.tar2.gz", '\0', ""},
    {".profile", "2.profile", '\0', ""},
    {"dopis.", "dopis2.", '\0', ""},
    {"readme", "readme2", '\0', ""},
    {"", "2", '\0', ""},
};

TEST(OutputPathFor, PutsTwoBeforeTheExtensionAndKeepsTheFolderByEachSystemsRules) {
    for (const PathRules rules : {PathRules::kWindows, PathRules::kPosix}) {
        for (const NameCase& row : kNameCases) {
            const bool separates = row.separator == '\0' || rules == PathRules::kWindows;
            EXPECT_EQ(OutputPathFor(row.input, rules),
                      separates ? row.output : row.output_where_ordinary)
                << "input " << row.input;
        }
    }
}

}  // namespace
}  // namespace holovar
