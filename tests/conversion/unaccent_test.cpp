// The Czech letter table: the 30 letters, identity elsewhere, and a second pass changing nothing.
#include "conversion/unaccent.h"

#include <gtest/gtest.h>

#include <map>

namespace holovar {
namespace {

// The 30 accented letters of Windows-1250 and their plain letters, written out once more by hand.
const std::map<unsigned, unsigned> kCzechLetters = {
    {0x8A, 'S'}, {0x8D, 'T'}, {0x8E, 'Z'}, {0x9A, 's'}, {0x9D, 't'}, {0x9E, 'z'},
    {0xC1, 'A'}, {0xC8, 'C'}, {0xC9, 'E'}, {0xCC, 'E'}, {0xCD, 'I'}, {0xCF, 'D'},
    {0xD2, 'N'}, {0xD3, 'O'}, {0xD8, 'R'}, {0xD9, 'U'}, {0xDA, 'U'}, {0xDD, 'Y'},
    {0xE1, 'a'}, {0xE8, 'c'}, {0xE9, 'e'}, {0xEC, 'e'}, {0xED, 'i'}, {0xEF, 'd'},
    {0xF2, 'n'}, {0xF3, 'o'}, {0xF8, 'r'}, {0xF9, 'u'}, {0xFA, 'u'}, {0xFD, 'y'},
};

TEST(UnaccentByte, ReplacesTheThirtyCzechLettersAndKeepsEveryOtherByte) {
    ASSERT_EQ(kCzechLetters.size(), 30u);
    for (unsigned value = 0; value < 256; ++value) {
        const auto letter = kCzechLetters.find(value);
        const unsigned expected = letter == kCzechLetters.end() ? value : letter->second;
        EXPECT_EQ(UnaccentByte(static_cast<std::uint8_t>(value)), expected)
            << "byte 0x" << std::hex << value;
    }
}

TEST(UnaccentByte, LeavesLettersOfOtherLanguagesAlone) {
    // ä ö ľ ĺ Ŕ ą ő Ś
    for (const unsigned value : {0xE4u, 0xF6u, 0xBEu, 0xE5u, 0xC0u, 0xB9u, 0xF5u, 0x8Cu}) {
        EXPECT_EQ(UnaccentByte(static_cast<std::uint8_t>(value)), value)
            << "byte 0x" << std::hex << value;
    }
}

TEST(UnaccentByte, ASecondPassChangesNothing) {
    for (unsigned value = 0; value < 256; ++value) {
        const std::uint8_t once = UnaccentByte(static_cast<std::uint8_t>(value));
        EXPECT_EQ(UnaccentByte(once), once) << "byte 0x" << std::hex << value;
    }
}

}  // namespace
}  // namespace holovar
