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
        {"\xEF\xBB\xBF"
         "a\x80z",
         u"a\uFFFDz"},
        {"\xEF\xBB", u"ď»"},
        {"\xFF\xFEz\0\x0C\x01"s, u"zČ"},
        {"\xFE\xFF\0z\x01\x0C"s, u"zČ"},
        {"\xFF\xFEz\0\x0C"s, u"z"},
    };
    for (const TextCase& c : cases) {
        EXPECT_EQ(ProfileTextFromBytes(c.bytes), c.text) << c.bytes;
    }
}

}  // namespace
}  // namespace holovar
