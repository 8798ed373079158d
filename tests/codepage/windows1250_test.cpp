// Windows-1250 to and from UTF-16: exact, and "?" for what the code page cannot hold.
#include "codepage/windows1250.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

namespace holovar {
namespace {

struct CodeCase {
    unsigned char byte;
    char16_t unit;
};

const CodeCase kCodeCases[] = {
    {0x41, u'A'},
    {0x0D, u'\r'},
    {0x80, u'\u20AC'},
    {0x8A, u'\u0160'},
    {0x8D, u'\u0164'},
    {0x9A, u'\u0161'},
    {0xA0, u'\u00A0'},
    {0xB9, u'\u0105'},
    {0xC8, u'\u010C'},
    {0xD9, u'\u016E'},
    {0xE8, u'\u010D'},
    {0xF8, u'\u0159'},
    {0xF9, u'\u016F'},
    {0xFF, u'\u02D9'},
    // The five bytes that the code page leaves undefined stand for the controls of their value.
    {0x81, u'\u0081'},
    {0x83, u'\u0083'},
    {0x88, u'\u0088'},
    {0x90, u'\u0090'},
    {0x98, u'\u0098'},
};

TEST(Windows1250, ConvertsEachByteToItsCharacterAndBack) {
    for (const CodeCase& row : kCodeCases) {
        const std::string byte(1, static_cast<char>(row.byte));
        EXPECT_EQ(Utf16FromWindows1250(byte), std::u16string(1, row.unit))
            << "byte 0x" << std::hex << unsigned{row.byte};
        EXPECT_EQ(Windows1250FromUtf16(std::u16string(1, row.unit)), byte)
            << "byte 0x" << std::hex << unsigned{row.byte};
    }
}

TEST(Windows1250, EveryByteHasACharacterOfItsOwn) {
    std::string all_bytes;
    for (int value = 0; value < 256; ++value) all_bytes += static_cast<char>(value);
    const std::u16string characters = Utf16FromWindows1250(all_bytes);
    EXPECT_EQ(std::set<char16_t>(characters.begin(), characters.end()).size(), 256u);
    EXPECT_EQ(Windows1250FromUtf16(characters), all_bytes);
}

TEST(Windows1250, WritesAQuestionMarkForCharactersItCannotHold) {
    // à, a C1 control that the code page does not use, a Chinese letter, and an emoji in two
    // UTF-16 units.
    EXPECT_EQ(Windows1250FromUtf16(u"a\u00E0b\u0080c\u4E2Dd\U0001F600e"), "a?b?c?d??e");
}

}  // namespace
}  // namespace holovar
