// The letter tables: the 30 Czech letters, identity elsewhere, and a second pass changing
// nothing; the central-european set's letters in both code pages; the sets' names.
#include "conversion/unaccent.h"

#include <gtest/gtest.h>

#include <map>
#include <string>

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

struct ByteCase {
    CodePage page;
    unsigned byte;
    unsigned czech;    // what the Czech set gives
    unsigned central;  // what the central-european set gives
};

// Written out by hand from the code pages' charts.
const ByteCase kByteCases[] = {
    {CodePage::kWindows1250, 0xA3, 0xA3, 'L'},   // Ł
    {CodePage::kIso88592, 0xA3, 0xA3, 'L'},      // Ł
    {CodePage::kWindows1250, 0xD0, 0xD0, 'D'},   // Đ
    {CodePage::kWindows1250, 0xF0, 0xF0, 'd'},   // đ
    {CodePage::kWindows1250, 0xBE, 0xBE, 'l'},   // ľ
    {CodePage::kIso88592, 0xB5, 0xB5, 'l'},      // ľ
    {CodePage::kWindows1250, 0x8C, 0x8C, 'S'},   // Ś
    {CodePage::kIso88592, 0xA6, 0xA6, 'S'},      // Ś
    {CodePage::kWindows1250, 0xB9, 0xB9, 'a'},   // ą
    {CodePage::kIso88592, 0xB1, 0xB1, 'a'},      // ą
    {CodePage::kWindows1250, 0xF5, 0xF5, 'o'},   // ő
    {CodePage::kWindows1250, 0xDB, 0xDB, 'U'},   // Ű
    {CodePage::kWindows1250, 0xAF, 0xAF, 'Z'},   // Ż
    {CodePage::kIso88592, 0xAF, 0xAF, 'Z'},      // Ż
    {CodePage::kWindows1250, 0xDE, 0xDE, 'T'},   // Ţ
    {CodePage::kWindows1250, 0xE4, 0xE4, 'a'},   // ä
    {CodePage::kWindows1250, 0xF4, 0xF4, 'o'},   // ô
    {CodePage::kWindows1250, 0x8A, 'S', 'S'},    // Š
    {CodePage::kIso88592, 0xA9, 'S', 'S'},       // Š
    {CodePage::kIso88592, 0xBB, 't', 't'},       // ť
    {CodePage::kWindows1250, 0xDF, 0xDF, 0xDF},  // ß
    {CodePage::kWindows1250, 0xD7, 0xD7, 0xD7},  // ×
    {CodePage::kWindows1250, 0xA1, 0xA1, 0xA1},  // ˇ
    {CodePage::kIso88592, 0xB7, 0xB7, 0xB7},     // ˇ
    {CodePage::kWindows1250, 0x80, 0x80, 0x80},  // €
};

TEST(UnaccentTable, EachSetMakesItsLettersPlainInBothCodePages) {
    for (const ByteCase& row : kByteCases) {
        SCOPED_TRACE("byte " + std::to_string(row.byte) +
                     (row.page == CodePage::kWindows1250 ? " of Windows-1250" : " of ISO-8859-2"));
        EXPECT_EQ(UnaccentTable(row.page, LetterSet::kCzech)[row.byte], row.czech);
        EXPECT_EQ(UnaccentTable(row.page, LetterSet::kCentralEuropean)[row.byte], row.central);
    }
}

TEST(UnaccentTable, CentralEuropeanChangesEightyBytesTheCzechThirtyAmongThem) {
    for (const CodePage page : {CodePage::kWindows1250, CodePage::kIso88592}) {
        const ByteTable& czech = UnaccentTable(page, LetterSet::kCzech);
        const ByteTable& central = UnaccentTable(page, LetterSet::kCentralEuropean);
        unsigned changed = 0;
        for (unsigned value = 0; value < 256; ++value) {
            if (central[value] != value) {
                ++changed;
                EXPECT_LT(central[value], 0x80u) << "byte " << value << " becomes a plain letter";
            }
            if (czech[value] != value) {
                EXPECT_EQ(czech[value], central[value]) << "byte " << value;
            }
        }
        EXPECT_EQ(changed, 80u);
    }
}

TEST(LetterSetNames, NameEachSetAndNothingElse) {
    // As the encodings' names: case and the dashes and underscores do not count.
    for (const char* name : {"czech", "Czech", "CZECH"}) {
        EXPECT_EQ(LetterSetNamed(name), LetterSet::kCzech) << name;
    }
    for (const char* name :
         {"central-european", "Central-European", "central_european", "CENTRALEUROPEAN"}) {
        EXPECT_EQ(LetterSetNamed(name), LetterSet::kCentralEuropean) << name;
    }
    EXPECT_EQ(NameOf(LetterSet::kCentralEuropean), "central-european");
    EXPECT_EQ(NameOf(LetterSet::kCzech), "czech");
    for (const char* name : {"", "-", "central", "polish", "czech ", "central european"}) {
        EXPECT_FALSE(LetterSetNamed(name).has_value()) << name;
    }
}

}  // namespace
}  // namespace holovar
