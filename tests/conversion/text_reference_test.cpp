// The conversion against a reference written apart from it in Python, for each letter set: on
// generated UTF-8 text of the set's letters, their decomposed forms with further marks, other
// scripts and invalid bytes, and on a short text of every letter and of sequences of marks in
// each encoding, cut at every place; and the combining classes against Python's.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <span>
#include <sstream>
#include <string>
#include <vector>

#include "conversion/combining_classes.h"
#include "conversion/combining_marks.h"
#include "conversion/letter_set.h"
#include "conversion/text_encoding.h"
#include "conversion/text_unaccenter.h"
#include "conversion/utf8_unaccent.h"
#include "tests/support/run_program.h"
#include "tests/support/same_bytes.h"
#include "tests/support/temp_folder.h"

namespace holovar {
namespace {

using test_support::ReadBytes;

// A Python script, run once for the suite, writes input texts and the copies expected of them into
// a temporary folder, and everything is read into static members before that folder goes. The
// tests only read those members, so they can run in any order. Long UTF-8 texts serve the tests of
// chunk sizes and of the vector versions; short texts in the encodings listed here are cut at
// every place. Converted drives the converter for both kinds, and the combining classes are
// checked apart from it, straight against the script's list.
constexpr TextEncoding kShortEncodings[] = {TextEncoding::kUtf8, TextEncoding::kUtf16Le,
                                            TextEncoding::kUtf16Be, TextEncoding::kWindows1250,
                                            TextEncoding::kIso88592};

// The generated texts, each with the copy the reference gives of it: once for all the tests.
class TextReferenceTest : public ::testing::Test {
  protected:
    // The name is both the stem of the script's two files and the label in failure messages.
    struct Text {
        std::string name;
        LetterSet letters;
        TextEncoding encoding;
        std::string input;
        std::string expected;
    };

    // A file that the script did not write is read as an empty string, so the size checks below
    // are what reports it.
    static void SetUpTestSuite() {
        const test_support::TempFolder folder;
        const test_support::ProgramRun run{HOLOVAR_PYTHON,
                                           {HOLOVAR_REFERENCE_SCRIPT, folder.Path()},
                                           folder.Path(),
                                           folder.PathOf("stdout"),
                                           folder.PathOf("stderr")};
        // The script's error output becomes the failure message, because its file goes with the
        // folder.
        ASSERT_EQ(test_support::RunProgram(run), 0) << ReadBytes(run.error_file).value_or("");
        // Each text is a pair of files: NAME.txt holds the input and NAME-expected.txt the
        // reference's copy.
        const auto read = [&](const std::string& name, LetterSet letters, TextEncoding encoding) {
            return Text{name, letters, encoding,
                        ReadBytes(folder.PathOf(name + ".txt")).value_or(""),
                        ReadBytes(folder.PathOf(name + "-expected.txt")).value_or("")};
        };
        combining_classes_ = ReadBytes(folder.PathOf("combining-classes.txt")).value_or("");
        for (const LetterSetEntry& set : kLetterSets) {
            for (const char* kind : {"-mixed", "-unmarked"}) {
                long_texts_.push_back(
                    read(std::string(set.name) + kind, set.letters, TextEncoding::kUtf8));
                // Guards against a test that passes on next to nothing. The vector test also
                // relies on it, as it reads up to byte 69 + 20483 = 20552 of each long text.
                ASSERT_GT(long_texts_.back().input.size(), 500000u) << long_texts_.back().name;
                // If the two were equal, a converter that changed nothing would pass.
                ASSERT_NE(long_texts_.back().input, long_texts_.back().expected);
            }
            for (const TextEncoding encoding : kShortEncodings) {
                // The file's name includes NameOf(encoding), so the script and NameOf must agree
                // on the spelling.
                short_texts_.push_back(
                    read(std::string(set.name) + "-short-" + std::string(NameOf(encoding)),
                         set.letters, encoding));
                ASSERT_GT(short_texts_.back().input.size(), 400u) << short_texts_.back().name;
                ASSERT_NE(short_texts_.back().input, short_texts_.back().expected);
            }
        }
    }

    // The span only points into the string, which must outlive it; a temporary string must not be
    // passed.
    static std::span<const std::uint8_t> Bytes(const std::string& text) {
        return {reinterpret_cast<const std::uint8_t*>(text.data()), text.size()};
    }

    // The copy of a text given in chunks that end at `cuts` and at the text's end.
    static std::string Converted(const Text& text, const std::vector<std::size_t>& cuts) {
        // One converter takes all the chunks, since what it remembers from one chunk to the next
        // is exactly what the cuts put to the test.
        TextUnaccenter converter(text.encoding, text.letters);
        std::string copy;
        std::size_t start = 0;
        // Converts the bytes from start up to end. The cuts must ascend and stay within the text,
        // because end - start is unsigned and would wrap round.
        const auto take = [&](std::size_t end) {
            const std::span<const std::uint8_t> chunk =
                Bytes(text.input).subspan(start, end - start);
            // A new buffer for each chunk, sized by the converter's own bound; only the part
            // reported as written belongs to the copy.
            std::vector<std::uint8_t> room(TextUnaccenter::OutputRoomFor(chunk.size()));
            const std::size_t written = converter.Convert(chunk, room);
            copy.append(room.begin(), room.begin() + static_cast<std::ptrdiff_t>(written));
            start = end;
        };
        for (const std::size_t cut : cuts) take(cut);
        // The rest after the last cut. It is an empty chunk when that cut lies at the text's end,
        // which the converter must accept too.
        take(text.input.size());
        // The converter may hold bytes back until it knows what follows, so Finish can still write
        // after the last chunk and needs room even for no input.
        std::vector<std::uint8_t> room(TextUnaccenter::OutputRoomFor(0));
        copy.append(room.begin(),
                    room.begin() + static_cast<std::ptrdiff_t>(converter.Finish(room)));
        return copy;
    }

    static inline std::vector<Text> long_texts_;
    static inline std::vector<Text> short_texts_;
    // "CODE_POINT CLASS" lines, the code point in hex, for every class other than 0.
    static inline std::string combining_classes_;
};

TEST_F(TextReferenceTest, TheCopyIsTheReferencesInChunksOfEverySize) {
    for (const Text& text : long_texts_) {
        // 65536 bytes make large chunks, 4093 is odd, so chunk ends keep shifting against even
        // positions, and 7 puts many ends inside multi-byte characters.
        for (const std::size_t chunk_size :
             {std::size_t{1} << 16, std::size_t{4093}, std::size_t{7}}) {
            std::vector<std::size_t> cuts;
            // Only cuts below the text's size are made; Converted adds the last, shorter chunk
            // itself.
            for (std::size_t cut = chunk_size; cut < text.input.size(); cut += chunk_size) {
                cuts.push_back(cut);
            }
            EXPECT_PRED_FORMAT2(test_support::SameBytes, Converted(text, cuts), text.expected)
                << text.name << " in chunks of " << chunk_size;
        }
    }
}

TEST_F(TextReferenceTest, EveryLetterInEachEncodingWholeAndCutAtEveryPlace) {
    for (const Text& text : short_texts_) {
        EXPECT_EQ(Converted(text, {}), text.expected) << text.name << " whole";
        // Both ends are included, so the first or the last chunk is empty once. Every cut converts
        // the whole text again, so the work grows with the square of its length, which is why only
        // the short texts are used.
        for (std::size_t cut = 0; cut <= text.input.size(); ++cut) {
            EXPECT_PRED_FORMAT2(test_support::SameBytes, Converted(text, {cut}), text.expected)
                << text.name << " cut at " << cut;
        }
    }
}

TEST_F(TextReferenceTest, EveryCodePointHasPythonsCombiningClass) {
    // Walks the code points and the list side by side, which needs the list in ascending order.
    // Points between two listed ones must have class 0.
    std::istringstream lines(combining_classes_);
    char32_t code_point = 0;
    std::size_t listed = 0;
    for (std::string line; std::getline(lines, line); ++listed) {
        const char32_t listed_point = static_cast<char32_t>(std::stoul(line, nullptr, 16));
        // stoul skips the space it starts at and reads decimal, while the code point above is hex
        // and ends at that space. The line "0300 230" gives U+0300 and class 230.
        const auto listed_class = static_cast<unsigned>(std::stoul(line.substr(line.find(' '))));
        for (; code_point < listed_point; ++code_point) {
            ASSERT_EQ(CombiningClassOf(code_point), 0u)
                << std::hex << "U+" << static_cast<std::uint32_t>(code_point);
        }
        ASSERT_EQ(CombiningClassOf(code_point), listed_class)
            << std::hex << "U+" << static_cast<std::uint32_t>(code_point);
        // Steps past the listed point, so that the next gap does not demand class 0 of it.
        ++code_point;
    }
    // The points after the last listed one, up to the end of Unicode.
    for (; code_point <= 0x10FFFF; ++code_point) {
        ASSERT_EQ(CombiningClassOf(code_point), 0u)
            << std::hex << "U+" << static_cast<std::uint32_t>(code_point);
    }
    // Without this an empty list would agree with a table that gave 0 for everything.
    EXPECT_GT(listed, 900u);
}

TEST_F(TextReferenceTest, EveryVectorVersionGivesThePlainLoopsBytes) {
    for (const Text& text : long_texts_) {
        // The first version is the yardstick and the others are measured against it. On a machine
        // that supports only the plain one, the inner loop has nothing to compare.
        const auto versions = SupportedUtf8UnaccentVersions(text.letters);
        ASSERT_EQ(versions.front().name, "plain");
        // Starts and lengths of every remainder against the vectors' widths.
        for (std::size_t start = 0; start < 70; start += 3) {
            // The 24 parts run from 20000 bytes at byte 0 to 20483 bytes at byte 69. A part may
            // begin or end inside a character, so broken sequences at the edges are compared as
            // well.
            const std::span<const std::uint8_t> part =
                Bytes(text.input).subspan(start, 20000 + start * 7);
            std::vector<std::uint8_t> plain(part.size());
            // Starts as though an e had come just before, so that a mark at the very start of the
            // part is met with a letter already in the state.
            const Utf8State after_e = {BaseAfter(text.letters, 'e')};
            // The function changes the state it is given, so each version works on its own copy of
            // the same start.
            Utf8State plain_state = after_e;
            const UnaccentStep plain_step = versions.front().function(
                part.data(), part.size(), plain.data(), plain_state, true);
            for (const Utf8UnaccentVersion& version : versions.subspan(1)) {
                std::vector<std::uint8_t> copy(part.size());
                Utf8State state = after_e;
                const UnaccentStep step =
                    version.function(part.data(), part.size(), copy.data(), state, true);
                SCOPED_TRACE(text.name + ", " + std::string(version.name) + " from " +
                             std::to_string(start));
                EXPECT_EQ(step.read, plain_step.read);
                // Must stop the test on a difference, as the comparison below takes this many
                // bytes from both buffers.
                ASSERT_EQ(step.written, plain_step.written);
                EXPECT_TRUE(std::equal(copy.begin(),
                                       copy.begin() + static_cast<std::ptrdiff_t>(step.written),
                                       plain.begin()));
                // Equal bytes are not enough: a wrong state would show only in the chunk after
                // this one.
                EXPECT_TRUE(state == plain_state) << "the state left to the next call";
            }
        }
    }
}

}  // namespace
}  // namespace holovar
