// Every version of the UTF-8 conversion this processor runs, on a letter, a mark, a sequence of
// marks or another sequence at every place of the vectors' blocks: at their ends, across them,
// across two calls, and at the end of the buffer.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "conversion/letter_set.h"
#include "conversion/utf8_unaccent.h"
#include "tests/conversion/utf8_pieces.h"

namespace holovar {
namespace {

using test_support::kUtf8MarkSequences;
using test_support::kUtf8Pieces;
using test_support::PieceChange;
using test_support::Utf8Piece;

// What `piece` becomes in the copy of `letters`.
std::string_view CopyIn(LetterSet letters, const Utf8Piece& piece) {
    for (const PieceChange& change : {piece.first, piece.second, piece.third}) {
        if (change.letters.empty()) break;
        if (std::ranges::all_of(change.letters,
                                [&](char16_t letter) { return HoldsLetter(letters, letter); })) {
            return change.copy;
        }
    }
    return piece.input;
}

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
void CheckAtEveryPlace(std::span<const Utf8Piece> pieces, std::string_view table) {
    for (const LetterSetEntry& set : kLetterSets) {
        const LetterSet letters = set.letters;
        for (const Utf8UnaccentVersion& version : SupportedUtf8UnaccentVersions(letters)) {
            SCOPED_TRACE(std::string(version.name) + ", " + std::string(set.name));
            for (const Utf8Piece& piece : pieces) {
                const std::string_view piece_copy = CopyIn(letters, piece);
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

TEST(Utf8Versions, GiveEachPieceItsCopyAtEveryPlace) { CheckAtEveryPlace(kUtf8Pieces, "piece"); }

TEST(Utf8Versions, GiveEachSequenceOfMarksItsCopyAtEveryPlace) {
    CheckAtEveryPlace(kUtf8MarkSequences, "marks");
}

// Each sequence of marks cut into two calls at each of its bytes, as a run's chunks cut it,
// and at every place of the blocks: the state that the first leaves takes the second on.
TEST(Utf8Versions, GiveEachSequenceOfMarksItsCopyAcrossTwoCalls) {
    for (const LetterSetEntry& set : kLetterSets) {
        for (const Utf8UnaccentVersion& version : SupportedUtf8UnaccentVersions(set.letters)) {
            SCOPED_TRACE(std::string(version.name) + ", " + std::string(set.name));
            for (const Utf8Piece& piece : kUtf8MarkSequences) {
                const std::string_view piece_copy = CopyIn(set.letters, piece);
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
                            << "marks " << &piece - kUtf8MarkSequences << " at " << place
                            << ", cut at " << cut;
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
