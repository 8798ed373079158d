// UTF-8 and WTF-8 to and from UTF-16: every kind of UTF-16 text, unpaired surrogates
// included, and how each decoder reads bytes that are not well-formed.
#include "platform/utf8.h"

#include <gtest/gtest.h>

#include <string>

namespace holovar::platform {
namespace {

using namespace std::string_literals;

// Escaped, so that a failure shows the bytes or the units.
std::string Hex(std::string_view bytes) {
    std::string shown;
    for (const char c : bytes) {
        static constexpr char kDigits[] = "0123456789ABCDEF";
        // A plain char may be signed, and a byte from 0x80 up would then shift to a negative index
        // into the digits.
        const auto byte = static_cast<unsigned char>(c);
        shown += kDigits[byte >> 4];
        shown += kDigits[byte & 0xF];
        shown += ' ';
    }
    return shown;
}

std::string Hex(std::u16string_view units) {
    std::string shown;
    for (const char16_t unit : units) {
        // The high byte goes first, whatever the machine's byte order: U+010D shows as "01 0D ".
        shown += Hex(std::string{static_cast<char>(unit >> 8), static_cast<char>(unit & 0xFF)});
    }
    return shown;
}

// One text in three encodings. The last two differ only where the units hold an unpaired
// surrogate: 0xD800 is ED A0 80 in WTF-8 and EF BF BD in UTF-8.
struct TextCase {
    std::string_view what;
    std::u16string units;
    std::string wtf8;
    std::string utf8;  // with each unpaired surrogate as U+FFFD
};

const TextCase kTextCases[] = {
    {"empty", u"", "", ""},
    {"ASCII with a NUL", u"a\0b"s, "a\0b"s, "a\0b"s},
    {"two bytes: č", u"\u010D", "\xC4\x8D", "\xC4\x8D"},
    {"the last of two bytes", u"\u07FF", "\xDF\xBF", "\xDF\xBF"},
    {"two bytes: Cyrillic Ж", u"\u0416", "\xD0\x96", "\xD0\x96"},
    {"three bytes: €", u"\u20AC", "\xE2\x82\xAC", "\xE2\x82\xAC"},
    {"the last before the surrogates", u"\uD7FF", "\xED\x9F\xBF", "\xED\x9F\xBF"},
    {"the first after the surrogates", u"\uE000", "\xEE\x80\x80", "\xEE\x80\x80"},
    {"the last of the BMP", u"\uFFFF", "\xEF\xBF\xBF", "\xEF\xBF\xBF"},
    {"a pair: the first beyond the BMP", u"\U00010000", "\xF0\x90\x80\x80", "\xF0\x90\x80\x80"},
    {"a pair: an emoji", u"\U0001F600", "\xF0\x9F\x98\x80", "\xF0\x9F\x98\x80"},
    {"a pair: the last code point", u"\U0010FFFF", "\xF4\x8F\xBF\xBF", "\xF4\x8F\xBF\xBF"},
    {"a high surrogate alone", u"a\xD800z", "a\xED\xA0\x80z", "a\xEF\xBF\xBDz"},
    {"a high surrogate at the end", u"a\xDBFF", "a\xED\xAF\xBF", "a\xEF\xBF\xBD"},
    {"a low surrogate alone", u"\xDC00z", "\xED\xB0\x80z", "\xEF\xBF\xBDz"},
    {"the last low surrogate", u"\xDFFF", "\xED\xBF\xBF", "\xEF\xBF\xBD"},
    {"a low before a high is two unpaired", u"\xDC00\xD800", "\xED\xB0\x80\xED\xA0\x80",
     "\xEF\xBF\xBD\xEF\xBF\xBD"},
    {"two highs, then a low: one unpaired, one pair", u"\xD83D\xD83D\xDE00",
     "\xED\xA0\xBD\xF0\x9F\x98\x80", "\xEF\xBF\xBD\xF0\x9F\x98\x80"},
    {"a name of every kind", u"Жук \U0001F41E \xDC01.txt",
     "\xD0\x96\xD1\x83\xD0\xBA \xF0\x9F\x90\x9E \xED\xB0\x81.txt",
     "\xD0\x96\xD1\x83\xD0\xBA \xF0\x9F\x90\x9E \xEF\xBF\xBD.txt"},
};

TEST(Wtf8, WritesAndReadsBackEveryKindOfUtf16) {
    for (const TextCase& c : kTextCases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(Hex(Wtf8FromUtf16(c.units)), Hex(c.wtf8));
        EXPECT_EQ(Hex(Utf16FromWtf8(c.wtf8)), Hex(c.units));
        // Checked one way only: U+FFFD does not tell which surrogate it replaced, so these bytes
        // cannot give the units back.
        EXPECT_EQ(Hex(Utf8FromUtf16(c.units)), Hex(c.utf8));
    }
}

// The utf8 column is well-formed even where the units were not, as U+FFFD is an ordinary
// character. So both decoders must agree on it, and writing the result again must give the same
// bytes.
TEST(Utf8, ReadsWellFormedTextAsWtf8Does) {
    for (const TextCase& c : kTextCases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(Hex(Utf16FromUtf8(c.utf8)), Hex(Utf16FromWtf8(c.utf8)));
        EXPECT_EQ(Utf8FromUtf16(Utf16FromUtf8(c.utf8)), c.utf8);
    }
}

TEST(Wtf8, RoundTripsEveryCodeUnitAndEveryPair) {
    int failures = 0;
    // The counter is wider than a unit because a char16_t would wrap from 0xFFFF to 0 and never
    // end the loop. Ten failures stop it, so that a broken converter does not flood the output.
    for (char32_t unit = 0; unit <= 0xFFFF && failures < 10; ++unit) {
        // The brackets keep a surrogate unpaired and show whether a decoder swallows its
        // neighbours.
        const std::u16string text{u'<', static_cast<char16_t>(unit), u'>'};
        if (Utf16FromWtf8(Wtf8FromUtf16(text)) == text) continue;
        ++failures;
        ADD_FAILURE() << "unit " << Hex(text);
    }
    for (char16_t high = 0xD800; high <= 0xDBFF && failures < 10; ++high) {
        // The step takes 17 low surrogates for each high one, from 0xDC00 to 0xDFF0, and varies
        // both of the last two bytes.
        for (char16_t low = 0xDC00; low <= 0xDFFF; low += 0x3F) {
            const std::u16string text{high, low};
            const std::string bytes = Wtf8FromUtf16(text);
            // The size matters too: a pair wrongly written as two three-byte forms, six bytes,
            // would still read back as the same text.
            if (bytes.size() == 4 && Utf16FromWtf8(bytes) == text) continue;
            ++failures;
            ADD_FAILURE() << "pair " << Hex(text) << " as " << Hex(bytes);
        }
    }
}

// The same bytes with what each of the two decoders makes of them.
struct IllFormedCase {
    std::string bytes;
    std::u16string as_utf8;
    std::u16string as_wtf8;
};

// Each ill-formed piece is one U+FFFD. The byte after a start byte belongs to its piece
// whenever it is a continuation byte, even the one that spoils the sequence; a start byte with
// too few bytes after it takes the rest of the text. Only the surrogates' three-byte forms are
// read differently.
TEST(Utf8, ReplacesEachIllFormedPiece) {
    // For example, F0 8F BF BF: F0 takes 8F, which spoils it, and each BF left is a piece of its
    // own, three in all. E1 needs two more bytes: in "\xE1z" there is one, so the z goes with it,
    // while in "\xE1zz" there are enough and both letters stay. ED A0 80 is two pieces as UTF-8,
    // ED A0 and 80, but one surrogate as WTF-8.
    const IllFormedCase cases[] = {
        {"a\x80z", u"a\uFFFDz", u"a\uFFFDz"},
        {"a\x80\xBFz", u"a\uFFFD\uFFFDz", u"a\uFFFD\uFFFDz"},
        {"a\xC8z", u"a\uFFFDz", u"a\uFFFDz"},
        {"a\xC0\xAFz", u"a\uFFFD\uFFFDz", u"a\uFFFD\uFFFDz"},
        {"a\xE2\x82z", u"a\uFFFDz", u"a\uFFFDz"},
        {"a\xE0\x80\x80z", u"a\uFFFD\uFFFDz", u"a\uFFFD\uFFFDz"},
        {"a\xF0\x8F\xBF\xBFz", u"a\uFFFD\uFFFD\uFFFDz", u"a\uFFFD\uFFFD\uFFFDz"},
        {"a\xF4\x90\x80\x80z", u"a\uFFFD\uFFFD\uFFFDz", u"a\uFFFD\uFFFD\uFFFDz"},
        {"a\xF0\x9F\x98z", u"a\uFFFDz", u"a\uFFFDz"},
        {"a\xF5\x80z", u"a\uFFFD\uFFFDz", u"a\uFFFD\uFFFDz"},
        {"a\xF0\x9F", u"a\uFFFD", u"a\uFFFD"},
        {"a\xE1", u"a\uFFFD", u"a\uFFFD"},
        {"a\xE1z", u"a\uFFFD", u"a\uFFFD"},
        {"a\xF0\x80z", u"a\uFFFD", u"a\uFFFD"},
        {"a\xE1zz", u"a\uFFFDzz", u"a\uFFFDzz"},
        {"a\xED\xA0\x80z", u"a\uFFFD\uFFFDz", u"a\xD800z"},
        {"a\xED\xBF\xBF", u"a\uFFFD\uFFFD", u"a\xDFFF"},
        {"a\xED\xA0z", u"a\uFFFDz", u"a\uFFFDz"},
        // A pair written as two three-byte forms reads as that pair, which is then written in
        // its four bytes.
        {"\xED\xA0\xBD\xED\xB8\x80", u"\uFFFD\uFFFD\uFFFD\uFFFD", u"\U0001F600"},
    };
    for (const IllFormedCase& c : cases) {
        SCOPED_TRACE(Hex(c.bytes));
        EXPECT_EQ(Hex(Utf16FromUtf8(c.bytes)), Hex(c.as_utf8));
        EXPECT_EQ(Hex(Utf16FromWtf8(c.bytes)), Hex(c.as_wtf8));
    }
}

// The bytes may go on after the character; length counts only its own.
struct CharacterCase {
    std::string_view bytes;
    std::size_t length;  // 0: they start no character
    char32_t code_point;
};

TEST(Utf8, TellsTheCharacterThatStartsTheBytes) {
    // What follows a whole character does not matter: "a\x80" gives 1. A form cut short, overlong,
    // beyond U+10FFFF or of a surrogate gives 0. Some literals are split because an "a" right
    // after \x8D or \xC4 would be read as one more hex digit.
    const CharacterCase cases[] = {
        {"a\x80", 1, U'a'},
        {"\x1B[", 1, 0x1B},
        {"\xC4\x8D"
         "aj",
         2, U'č'},
        {"\xC2\x9B", 2, 0x9B},
        {"\xE2\x80\xA8", 3, 0x2028},
        {"\xF0\x9F\x90\x9E", 4, 0x1F41E},
        {"", 0, 0},
        {"\x80", 0, 0},
        {"\xC4", 0, 0},
        {"\xC4"
         "a",
         0, 0},
        {"\xC0\xAF", 0, 0},
        {"\xE0\x80\x80", 0, 0},
        {"\xED\xB0\x81", 0, 0},
        {"\xF4\x90\x80\x80", 0, 0},
        {"\xF0\x9F\x90", 0, 0},
        {"\xFF", 0, 0},
    };
    for (const CharacterCase& c : cases) {
        SCOPED_TRACE(Hex(c.bytes));
        char32_t code_point = 0;
        EXPECT_EQ(Utf8CharacterAt(c.bytes, code_point), c.length);
        // With length 0 there is no character, so nothing is asked of what the call leaves in
        // code_point.
        if (c.length > 0) {
            EXPECT_EQ(code_point, c.code_point);
        }
    }
}

}  // namespace
}  // namespace holovar::platform
