// How the bytes of an INI file are read as text: Windows-1250, or UTF-8 or UTF-16 after a
// byte-order mark.
#include "language/profile_text.h"

#include <gtest/gtest.h>

#include <string>

namespace holovar {
namespace {

using namespace std::string_literals;

struct TextCase {
    std::string bytes;
    std::u16string text;
};

TEST(ProfileTextFromBytes, ReadsEachEncodingByItsMark) {
    const TextCase cases[] = {
        {"", u""},
        {"\xC8z\x9Az\x81\xFF", u"Čzšz\u0081˙"},
        {"\xEF\xBB\xBF", u""},
        {"\xEF\xBB\xBF\xEF\xBB\xBF", u"\uFEFF"},
        // In this source file's own UTF-8.
        {"\xEF\xBB\xBFČ€😀", u"Č€😀"},
        {"\xEF\xBB", u"ď»"},
        {"\xFF\xFEz\0\x0C\x01"s, u"zČ"},
        {"\xFE\xFF\0z\x01\x0C"s, u"zČ"},
        {"\xFF\xFEz\0\x0C"s, u"z"},
    };
    for (const TextCase& c : cases) {
        EXPECT_EQ(ProfileTextFromBytes(c.bytes), c.text) << c.bytes;
    }
}

// Each ill-formed piece is one U+FFFD. The byte after a start byte belongs to its piece
// whenever it is a continuation byte, even the one that spoils the sequence; a start byte
// with too few bytes after it takes the rest of the text.
TEST(ProfileTextFromBytes, ReplacesEachIllFormedPieceOfUtf8) {
    const TextCase cases[] = {
        {"a\x80z", u"a\uFFFDz"},
        {"a\x80\xBFz", u"a\uFFFD\uFFFDz"},
        {"a\xC8z", u"a\uFFFDz"},
        {"a\xC0\xAFz", u"a\uFFFD\uFFFDz"},
        {"a\xE2\x82z", u"a\uFFFDz"},
        {"a\xE0\x80\x80z", u"a\uFFFD\uFFFDz"},
        {"a\xED\xA0\x80z", u"a\uFFFD\uFFFDz"},
        {"a\xF0\x8F\xBF\xBFz", u"a\uFFFD\uFFFD\uFFFDz"},
        {"a\xF4\x90\x80\x80z", u"a\uFFFD\uFFFD\uFFFDz"},
        {"a\xF0\x9F\x98z", u"a\uFFFDz"},
        {"a\xF5\x80z", u"a\uFFFD\uFFFDz"},
        {"a\xF0\x9F", u"a\uFFFD"},
        {"a\xE1", u"a\uFFFD"},
        {"a\xE1z", u"a\uFFFD"},
        {"a\xF0\x80z", u"a\uFFFD"},
        {"a\xE1zz", u"a\uFFFDzz"},
    };
    for (const TextCase& c : cases) {
        EXPECT_EQ(ProfileTextFromBytes("\xEF\xBB\xBF" + c.bytes), c.text) << c.bytes;
    }
}

}  // namespace
}  // namespace holovar
