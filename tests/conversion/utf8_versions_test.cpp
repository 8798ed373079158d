// Every version of the UTF-8 conversion this processor runs, on a letter, a mark, a sequence of
// marks or another sequence at every place of the vectors' blocks: at their ends, across them,
// across two calls, and at the end of the buffer.
#include <gtest/gtest.h>

#include <cstdint>
#include <span>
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
    {"e\xCC\x8C\xCC\x81", "e\xCC\x81", "e\xCC\x81"},   // e, a caron that goes, an acute
    {"\xC4\x8D\xCC\x8C", "c\xCC\x8C", "c\xCC\x8C"},    // č and a caron, which stays
    {"x\xCC\x81", "x\xCC\x81", "x\xCC\x81"},           // x and an acute: no letter
    {"o\xCC\x8A", "o\xCC\x8A", "o\xCC\x8A"},           // o and a ring: no letter
    {"\xC3\x80", "\xC3\x80", "\xC3\x80"},              // À
    {"\xC5\xBF", "\xC5\xBF", "\xC5\xBF"},              // ſ
    {"\xC4\xC4\x8D", "\xC4\x63", "\xC4\x63"},          // a lead alone, then č: c
    {"\xCC\xC3\x81", "\xCC\x41", "\xCC\x41"},          // a mark's lead alone, then Á: A
    {"\xE2\x82\xAC", "\xE2\x82\xAC", "\xE2\x82\xAC"},  // €
    {"\xF0\x9F\x98\x80", "\xF0\x9F\x98\x80", "\xF0\x9F\x98\x80"},
    {"\x81\x8D", "\x81\x8D", "\x81\x8D"},                     // continuations alone
    {"\xC5\x81", "\xC5\x81", "L"},                            // Ł
    {"\xC4\x91", "\xC4\x91", "d"},                            // đ
    {"\xC4\xBE", "\xC4\xBE", "l"},                            // ľ
    {"\xC5\x91", "\xC5\x91", "o"},                            // ő
    {"\xC5\xBC", "\xC5\xBC", "z"},                            // ż
    {"\xC3\xA4", "\xC3\xA4", "a"},                            // ä
    {"\xC3\x9F", "\xC3\x9F", "\xC3\x9F"},                     // ß
    {"L\xCC\x8C", "L\xCC\x8C", "L"},                          // L and a caron
    {"a\xCC\xA8", "a\xCC\xA8", "a"},                          // a and an ogonek
    {"S\xCC\xA7", "S\xCC\xA7", "S"},                          // S and a cedilla
    {"o\xCC\x8B", "o\xCC\x8B", "o"},                          // o and a double acute
    {"z\xCC\x87\xCC\x8C", "z\xCC\x87\xCC\x8C", "z\xCC\x8C"},  // z, a dot above, a caron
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

// Sequences of combining marks after a letter: the one mark that canonical composition joins
// to the letter to make a letter of the set goes, unless a mark between them has a class as
// high as its own, or a starter stands between them; every other mark stays.
const Piece kMarks[] = {
    {"c\xCC\x8C\xCC\x8C", "c\xCC\x8C", "c\xCC\x8C"},  // two carons: one goes
    {"u\xCC\x8A\xCC\x8A", "u\xCC\x8A", "u\xCC\x8A"},  // two rings
    {"y\xCC\x81\xCC\x81\xCC\x81", "y\xCC\x81\xCC\x81", "y\xCC\x81\xCC\x81"},  // three acutes
    {"e\xCC\xA3\xCC\x81", "e\xCC\xA3", "e\xCC\xA3"},  // a dot below (220), an acute
    {"e\xCC\x81\xCC\xA3", "e\xCC\xA3", "e\xCC\xA3"},  // an acute, a dot below
    {"E\xCC\xA3\xCC\x8C", "E\xCC\xA3", "E\xCC\xA3"},  // a capital's
    {"e\xCC\xA3\xCC\xA3\xCC\x8C", "e\xCC\xA3\xCC\xA3", "e\xCC\xA3\xCC\xA3"},
    // A cedilla (202) and a caron (230): the cedilla makes ç of the central-european set.
    {"c\xCC\xA7\xCC\x8C", "c\xCC\xA7", "c\xCC\x8C"},
    {"c\xCC\x8C\xCC\xA7", "c\xCC\xA7", "c\xCC\xA7"},
    {"a\xCC\xA8\xCC\x81", "a\xCC\xA8", "a\xCC\x81"},          // an ogonek, an acute
    {"s\xCC\x81\xCC\x8C", "s\xCC\x81\xCC\x8C", "s\xCC\x8C"},  // the acute blocks the caron
    {"L\xCC\x8C\xCC\xA8", "L\xCC\x8C\xCC\xA8", "L\xCC\xA8"},
    {"e\xCC\xB5\xCC\x8C", "e\xCC\xB5", "e\xCC\xB5"},                  // an overlay (1) between
    {"e\xCC\x95\xCC\x81", "e\xCC\x95\xCC\x81", "e\xCC\x95\xCC\x81"},  // a comma (232)
    {"e\xCD\x85\xCC\x81", "e\xCD\x85\xCC\x81", "e\xCD\x85\xCC\x81"},  // an iota (240)
    {"e\xCD\x8F\xCC\x8C", "e\xCD\x8F\xCC\x8C", "e\xCD\x8F\xCC\x8C"},  // a joiner (0)
    {"e\xD6\x91\xCC\x81", "e\xD6\x91", "e\xD6\x91"},                  // a Hebrew accent (220)
    {"e\xE1\xB7\x8A\xCC\x8C", "e\xE1\xB7\x8A", "e\xE1\xB7\x8A"},      // U+1DCA (220)
    {"e\xE2\x83\x97\xCC\x8C", "e\xE2\x83\x97\xCC\x8C", "e\xE2\x83\x97\xCC\x8C"},  // U+20D7
    {"e\xF0\x9D\x85\xA7\xCC\x8C", "e\xF0\x9D\x85\xA7", "e\xF0\x9D\x85\xA7"},      // U+1D167
    {"e\xE2\x82\xAC\xCC\x81", "e\xE2\x82\xAC\xCC\x81", "e\xE2\x82\xAC\xCC\x81"},  // €
    {"e\xE2\x83\xCC\x81", "e\xE2\x83\xCC\x81", "e\xE2\x83\xCC\x81"},              // a cut sequence
    {"e\xE1\xB7\xCC\x8C", "e\xE1\xB7\xCC\x8C", "e\xE1\xB7\xCC\x8C"},
    {"e\xED\xA0\x80\xCC\x8C", "e\xED\xA0\x80\xCC\x8C", "e\xED\xA0\x80\xCC\x8C"},  // a surrogate
    {"\xC3\xA9\xCC\x81", "e\xCC\x81", "e\xCC\x81"},         // é and an acute, which stays
    {"\xC3\xA4\xCC\x88", "\xC3\xA4\xCC\x88", "a\xCC\x88"},  // ä and a diaeresis
    {"x\xCC\xA3\xCC\x81", "x\xCC\xA3\xCC\x81", "x\xCC\xA3\xCC\x81"},  // no letter at all
};

// Longer than the vectors' loops need for this many places at their start.
constexpr std::size_t kTextSize = 200;
constexpr std::size_t kPlaces = 100;

std::string Copy(const Utf8UnaccentVersion& version, const std::string& text, bool more_follows,
                 UnaccentStep& step, Utf8State& state) {
    std::vector<std::uint8_t> output(text.size());
    step = version.function(reinterpret_cast<const std::uint8_t*>(text.data()), text.size(),
                            output.data(), state, more_follows);
    return {output.begin(), output.begin() + static_cast<std::ptrdiff_t>(step.written)};
}

// Each piece after plain letters, at every place of the blocks, followed by plain letters.
void CheckAtEveryPlace(std::span<const Piece> pieces, std::string_view table) {
    for (const LetterSet letters : {LetterSet::kCzech, LetterSet::kCentralEuropean}) {
        for (const Utf8UnaccentVersion& version : SupportedUtf8UnaccentVersions(letters)) {
            SCOPED_TRACE(std::string(version.name) + ", " + std::string(NameOf(letters)));
            for (const Piece& piece : pieces) {
                const std::string_view piece_copy =
                    letters == LetterSet::kCzech ? piece.czech : piece.central;
                for (std::size_t place = 0; place < kPlaces; ++place) {
                    const std::string before(place, 'a');
                    const std::string after(kTextSize - place - piece.input.size(), 'b');
                    const std::string text = before + std::string(piece.input) + after;
                    UnaccentStep step{};
                    Utf8State state = {BaseAfter(letters, 'o')};
                    const std::string copy = Copy(version, text, true, step, state);
                    EXPECT_EQ(copy, before + std::string(piece_copy) + after)
                        << table << " " << &piece - pieces.data() << " at " << place;
                    EXPECT_EQ(step.read, text.size());
                    EXPECT_TRUE(state == Utf8State{BaseAfter(letters, 'b')});
                }
            }
        }
    }
}

TEST(Utf8Versions, GiveEachPieceItsCopyAtEveryPlace) { CheckAtEveryPlace(kPieces, "piece"); }

TEST(Utf8Versions, GiveEachSequenceOfMarksItsCopyAtEveryPlace) {
    CheckAtEveryPlace(kMarks, "marks");
}

// Each sequence of marks cut into two calls at each of its bytes, as a run's chunks cut it,
// and at every place of the blocks: the state that the first leaves takes the second on.
TEST(Utf8Versions, GiveEachSequenceOfMarksItsCopyAcrossTwoCalls) {
    for (const LetterSet letters : {LetterSet::kCzech, LetterSet::kCentralEuropean}) {
        for (const Utf8UnaccentVersion& version : SupportedUtf8UnaccentVersions(letters)) {
            SCOPED_TRACE(std::string(version.name) + ", " + std::string(NameOf(letters)));
            for (const Piece& piece : kMarks) {
                const std::string_view piece_copy =
                    letters == LetterSet::kCzech ? piece.czech : piece.central;
                for (const std::size_t place : {std::size_t{0}, std::size_t{31}, std::size_t{63},
                                                std::size_t{64}, std::size_t{100}}) {
                    const std::string before(place, 'a');
                    const std::string text =
                        before + std::string(piece.input) + std::string(150, 'b');
                    for (std::size_t cut = place; cut <= place + piece.input.size(); ++cut) {
                        UnaccentStep step{};
                        Utf8State state = {};
                        std::string copy = Copy(version, text.substr(0, cut), true, step, state);
                        // What the first call left unread, the second reads again.
                        copy += Copy(version, text.substr(step.read), false, step, state);
                        EXPECT_EQ(copy, before + std::string(piece_copy) + std::string(150, 'b'))
                            << "marks " << &piece - kMarks << " at " << place << ", cut at " << cut;
                    }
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
                    Utf8State state = {};
                    const std::string copy = Copy(version, text, more_follows, step, state);
                    std::string expected;
                    for (std::size_t start = 0; start + 3 < size; start += 3) expected += "ro";
                    expected.resize(expected.size() + (size - 1) % 3, 'o');
                    if (!more_follows) expected += lead;
                    EXPECT_EQ(copy, expected) << version.name << ", " << size << " bytes";
                    EXPECT_EQ(step.read, size - (more_follows ? 1 : 0))
                        << version.name << ", " << size << " bytes";
                    // After 'o', which the set's marks make ó, ő, ô and ö, or after the lead
                    // that starts a character: a mark's lead, which takes it no further.
                    const Utf8State after_o = {BaseAfter(LetterSet::kCentralEuropean, 'o')};
                    Utf8State after_lead = after_o;
                    after_lead.awaited = 1;
                    after_lead.code_point = static_cast<std::uint8_t>(lead) & 0x1Fu;
                    EXPECT_TRUE(state == (more_follows ? after_o : after_lead)) << version.name;
                }
            }
        }
    }
}

}  // namespace
}  // namespace holovar
