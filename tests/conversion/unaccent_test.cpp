// The letter tables: the 30 Czech letters, identity elsewhere, and a second pass changing
// nothing; the central-european set's letters in both code pages; the sets' names.
#include "conversion/unaccent.h"

#include <gtest/gtest.h>

#include "conversion/letter_set.h"

#include <map>
#include <string>
#include <string_view>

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

// A byte of a code page and the letter it is: a set that holds the letter makes the byte
// `plain`, and every other set keeps it.
struct ByteCase {
    CodePage page;
    unsigned byte;
    char16_t letter;
    unsigned plain;  // 0 for a character that is no accented letter
};

// Written out by hand from the code pages' charts.
const ByteCase kByteCases[] = {
    {CodePage::kWindows1250, 0xA3, u'Ł', 'L'}, {CodePage::kIso88592, 0xA3, u'Ł', 'L'},
    {CodePage::kWindows1250, 0xD0, u'Đ', 'D'}, {CodePage::kWindows1250, 0xF0, u'đ', 'd'},
    {CodePage::kWindows1250, 0xBE, u'ľ', 'l'}, {CodePage::kIso88592, 0xB5, u'ľ', 'l'},
    {CodePage::kWindows1250, 0x8C, u'Ś', 'S'}, {CodePage::kIso88592, 0xA6, u'Ś', 'S'},
    {CodePage::kWindows1250, 0xB9, u'ą', 'a'}, {CodePage::kIso88592, 0xB1, u'ą', 'a'},
    {CodePage::kWindows1250, 0xF5, u'ő', 'o'}, {CodePage::kWindows1250, 0xDB, u'Ű', 'U'},
    {CodePage::kWindows1250, 0xAF, u'Ż', 'Z'}, {CodePage::kIso88592, 0xAF, u'Ż', 'Z'},
    {CodePage::kWindows1250, 0xDE, u'Ţ', 'T'}, {CodePage::kWindows1250, 0xE4, u'ä', 'a'},
    {CodePage::kWindows1250, 0xF4, u'ô', 'o'}, {CodePage::kWindows1250, 0x8A, u'Š', 'S'},
    {CodePage::kIso88592, 0xA9, u'Š', 'S'},    {CodePage::kIso88592, 0xBB, u'ť', 't'},
    {CodePage::kWindows1250, 0xDF, u'ß', 0},   {CodePage::kWindows1250, 0xD7, u'×', 0},
    {CodePage::kWindows1250, 0xA1, u'ˇ', 0},   {CodePage::kIso88592, 0xB7, u'ˇ', 0},
    {CodePage::kWindows1250, 0x80, u'€', 0},
};

TEST(UnaccentTable, EachSetMakesItsLettersPlainInBothCodePages) {
    for (const LetterSetEntry& set : kLetterSets) {
        for (const ByteCase& row : kByteCases) {
            SCOPED_TRACE(
                "byte " + std::to_string(row.byte) +
                (row.page == CodePage::kWindows1250 ? " of Windows-1250, " : " of ISO-8859-2, ") +
                std::string(set.name));
            const bool held = HoldsLetter(set.letters, row.letter);
            EXPECT_EQ(UnaccentTable(row.page, set.letters)[row.byte], held ? row.plain : row.byte);
        }
    }
}

// Which of the rows' letters each set holds, written out by hand.
TEST(UnaccentTable, CzechHoldsOnlyTheRowsCzechLettersAndCentralEuropeanAll) {
    for (const char16_t letter : std::u16string_view(u"ŁĐđľŚąőŰŻŢäô")) {
        EXPECT_FALSE(HoldsLetter(LetterSet::kCzech, letter)) << static_cast<unsigned>(letter);
        EXPECT_TRUE(HoldsLetter(LetterSet::kCentralEuropean, letter))
            << static_cast<unsigned>(letter);
    }
    for (const char16_t letter : std::u16string_view(u"Šť")) {
        EXPECT_TRUE(HoldsLetter(LetterSet::kCzech, letter)) << static_cast<unsigned>(letter);
        EXPECT_TRUE(HoldsLetter(LetterSet::kCentralEuropean, letter))
            << static_cast<unsigned>(letter);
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
