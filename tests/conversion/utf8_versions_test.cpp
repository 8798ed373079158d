// Every version of the UTF-8 conversion this processor runs, on a letter, a mark or another
// sequence at every place of the vectors' blocks: at their ends, across them, and at the end
// of the buffer.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "conversion/utf8_unaccent.h"

namespace holovar {
namespace {

struct Piece {
    std::string_view input;
    std::string_view czech;    // the copy with the Czech letters made plain
    std::string_view central;  // with the central-european ones
};

// Written out by hand: what each piece becomes after a plain letter.
const Piece kPieces[] = {
    {"\xC3\x81", "A", "A"},                            // Á
    {"\xC3\xBD", "y", "y"},                            // ý
    {"\xC4\x8D", "c", "c"},                            // č
    {"\xC4\x9A", "E", "E"},                            // Ě
    {"\xC5\x88", "n", "n"},                            // ň
    {"\xC5\xAE", "U", "U"},                            // Ů
    {"\xC5\xBE", "z", "z"},                            // ž
    {"\xC3\xA1\xC4\x8D", "ac", "ac"},                  // áč
    {"e\xCC\x8C", "e", "e"},                           // e and a caron
    {"u\xCC\x8A", "u", "u"},                           // u and a ring
    {"E\xCC\x81", "E", "E"},                           // E and an acute
    {"e\xCC\x8C\xCC\x81", "e", "e"},                   // e and two marks, each after e
    {"\xC4\x8D\xCC\x8C", "c", "c"},                    // č and a caron: č once more
    {"x\xCC\x81", "x\xCC\x81", "x\xCC\x81"},           // x and an acute: no letter
    {"o\xCC\x8A", "o\xCC\x8A", "o\xCC\x8A"},           // o and a ring: no letter
    {"\xC3\x80", "\xC3\x80", "\xC3\x80"},              // À
    {"\xC5\xBF", "\xC5\xBF", "\xC5\xBF"},              // ſ
    {"\xC4\xC4\x8D", "\xC4\x63", "\xC4\x63"},          // a lead alone, then č: c
    {"\xCC\xC3\x81", "\xCC\x41", "\xCC\x41"},          // a mark's lead alone, then Á: A
    {"\xE2\x82\xAC", "\xE2\x82\xAC", "\xE2\x82\xAC"},  // €
    {"\xF0\x9F\x98\x80", "\xF0\x9F\x98\x80", "\xF0\x9F\x98\x80"},
    {"\x81\x8D", "\x81\x8D", "\x81\x8D"},             // continuations alone
    {"\xC5\x81", "\xC5\x81", "L"},                    // Ł
    {"\xC4\x91", "\xC4\x91", "d"},                    // đ
    {"\xC4\xBE", "\xC4\xBE", "l"},                    // ľ
    {"\xC5\x91", "\xC5\x91", "o"},                    // ő
    {"\xC5\xBC", "\xC5\xBC", "z"},                    // ż
    {"\xC3\xA4", "\xC3\xA4", "a"},                    // ä
    {"\xC3\x9F", "\xC3\x9F", "\xC3\x9F"},             // ß
    {"L\xCC\x8C", "L\xCC\x8C", "L"},                  // L and a caron
    {"a\xCC\xA8", "a\xCC\xA8", "a"},                  // a and an ogonek
    {"S\xCC\xA7", "S\xCC\xA7", "S"},                  // S and a cedilla
    {"o\xCC\x8B", "o\xCC\x8B", "o"},                  // o and a double acute
    {"z\xCC\x87\xCC\x8C", "z\xCC\x87\xCC\x8C", "z"},  // z, a dot above, a caron
    // Letters of every row of the lookups by lead and continuation, and characters of those
    // rows that are none.
    {"\xC3\x82", "\xC3\x82", "A"},                   // Â
    {"\xC3\xA7", "\xC3\xA7", "c"},                   // ç
    {"\xC3\x8B", "\xC3\x8B", "E"},                   // Ë
    {"\xC3\xAE", "\xC3\xAE", "i"},                   // î
    {"\xC3\x94", "\xC3\x94", "O"},                   // Ô
    {"\xC3\xB6", "\xC3\xB6", "o"},                   // ö
    {"\xC3\x9C", "\xC3\x9C", "U"},                   // Ü
    {"\xC3\x83", "\xC3\x83", "\xC3\x83"},            // Ã
    {"\xC4\x82", "\xC4\x82", "A"},                   // Ă
    {"\xC4\x85", "\xC4\x85", "a"},                   // ą
    {"\xC4\x87", "\xC4\x87", "c"},                   // ć
    {"\xC4\x89", "\xC4\x89", "\xC4\x89"},            // ĉ
    {"\xC4\x98", "\xC4\x98", "E"},                   // Ę
    {"\xC4\xA0", "\xC4\xA0", "\xC4\xA0"},            // Ġ
    {"\xC4\xB9", "\xC4\xB9", "L"},                   // Ĺ
    {"\xC5\x84", "\xC5\x84", "n"},                   // ń
    {"\xC5\x8A", "\xC5\x8A", "\xC5\x8A"},            // Ŋ
    {"\xC5\x94", "\xC5\x94", "R"},                   // Ŕ
    {"\xC5\x9B", "\xC5\x9B", "s"},                   // ś
    {"\xC5\x9E", "\xC5\x9E", "S"},                   // Ş
    {"\xC5\xA3", "\xC5\xA3", "t"},                   // ţ
    {"\xC5\xA6", "\xC5\xA6", "\xC5\xA6"},            // Ŧ
    {"\xC5\xB0\xC5\xB1", "\xC5\xB0\xC5\xB1", "Uu"},  // Űű
    {"\xC5\xB2", "\xC5\xB2", "\xC5\xB2"},            // Ų
    {"\xC5\xB9\xC5\xBA", "\xC5\xB9\xC5\xBA", "Zz"},  // Źź
};

// Longer than the vectors' loops need for this many places at their start.
constexpr std::size_t kTextSize = 200;
constexpr std::size_t kPlaces = 100;

std::string Copy(const Utf8UnaccentVersion& version, const std::string& text, bool more_follows,
                 UnaccentStep& step, std::uint8_t& previous) {
    std::vector<std::uint8_t> output(text.size());
    step = version.function(reinterpret_cast<const std::uint8_t*>(text.data()), text.size(),
                            output.data(), previous, more_follows);
    return {output.begin(), output.begin() + static_cast<std::ptrdiff_t>(step.written)};
}

TEST(Utf8Versions, GiveEachPieceItsCopyAtEveryPlace) {
    for (const LetterSet letters : {LetterSet::kCzech, LetterSet::kCentralEuropean}) {
        for (const Utf8UnaccentVersion& version : SupportedUtf8UnaccentVersions(letters)) {
            SCOPED_TRACE(std::string(version.name) + ", " + std::string(NameOf(letters)));
            for (const Piece& piece : kPieces) {
                const std::string_view piece_copy =
                    letters == LetterSet::kCzech ? piece.czech : piece.central;
                for (std::size_t place = 0; place < kPlaces; ++place) {
                    const std::string before(place, 'a');
                    const std::string after(kTextSize - place - piece.input.size(), 'b');
                    const std::string text = before + std::string(piece.input) + after;
                    UnaccentStep step{};
                    std::uint8_t previous = 'o';
                    const std::string copy = Copy(version, text, true, step, previous);
                    EXPECT_EQ(copy, before + std::string(piece_copy) + after)
                        << "piece " << &piece - kPieces << " at " << place;
                    EXPECT_EQ(step.read, text.size());
                    EXPECT_EQ(previous, 'b');
                }
            }
        }
    }
}

TEST(Utf8Versions, HoldALastLeadBackOnlyWhenMoreFollows) {
    for (const Utf8UnaccentVersion& version :
         SupportedUtf8UnaccentVersions(LetterSet::kCentralEuropean)) {
        for (const char lead : {'\xC3', '\xC4', '\xC5', '\xCC'}) {
            for (std::size_t size = 60; size < 140; ++size) {
                // Letters all along, so that the vectors convert up to the end.
                std::string text;
                while (text.size() + 3 < size) text += "\xC5\x99o";
                text.resize(size - 1, 'o');
                text += lead;
                for (const bool more_follows : {true, false}) {
                    UnaccentStep step{};
                    std::uint8_t previous = 'o';
                    const std::string copy = Copy(version, text, more_follows, step, previous);
                    std::string expected;
                    for (std::size_t start = 0; start + 3 < size; start += 3) expected += "ro";
                    expected.resize(expected.size() + (size - 1) % 3, 'o');
                    if (!more_follows) expected += lead;
                    EXPECT_EQ(copy, expected) << version.name << ", " << size << " bytes";
                    EXPECT_EQ(step.read, size - (more_follows ? 1 : 0))
                        << version.name << ", " << size << " bytes";
                    EXPECT_EQ(previous, static_cast<std::uint8_t>(expected.back())) << version.name;
                }
            }
        }
    }
}

}  // namespace
}  // namespace holovar
