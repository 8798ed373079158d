// The UTF-8 conversion against a reference written apart from it in Python, on generated text
// of the 30 letters, their decomposed forms, other scripts and invalid bytes.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "conversion/text_unaccenter.h"
#include "conversion/utf8_unaccent.h"
#include "tests/support/run_program.h"
#include "tests/support/temp_folder.h"

namespace holovar {
namespace {

using test_support::ReadBytes;

// The generated texts, each with the copy the reference gives of it: once for all the tests.
class TextReferenceTest : public ::testing::Test {
  protected:
    struct Text {
        std::string input;
        std::string expected;
    };

    static void SetUpTestSuite() {
        const test_support::TempFolder folder;
        const test_support::ProgramRun run{HOLOVAR_PYTHON,
                                           {HOLOVAR_REFERENCE_SCRIPT, folder.Path()},
                                           folder.Path(),
                                           folder.PathOf("stdout"),
                                           folder.PathOf("stderr")};
        ASSERT_EQ(test_support::RunProgram(run), 0) << ReadBytes(run.error_file).value_or("");
        for (const char* name : {"mixed", "unmarked"}) {
            texts_.push_back(
                {ReadBytes(folder.PathOf(std::string(name) + ".txt")).value_or(""),
                 ReadBytes(folder.PathOf(std::string(name) + "-expected.txt")).value_or("")});
            ASSERT_GT(texts_.back().input.size(), 500000u) << name;
            ASSERT_NE(texts_.back().input, texts_.back().expected) << name;
        }
    }

    static std::span<const std::uint8_t> Bytes(const std::string& text) {
        return {reinterpret_cast<const std::uint8_t*>(text.data()), text.size()};
    }

    static inline std::vector<Text> texts_;
};

// The place of the first byte where two texts differ, for a message that shows where.
std::size_t FirstDifference(const std::string& one, const std::string& other) {
    std::size_t place = 0;
    while (place < one.size() && place < other.size() && one[place] == other[place]) ++place;
    return place;
}

TEST_F(TextReferenceTest, TheCopyIsTheReferencesInChunksOfEverySize) {
    for (const Text& text : texts_) {
        for (const std::size_t chunk_size :
             {std::size_t{1} << 16, std::size_t{4093}, std::size_t{7}}) {
            TextUnaccenter converter(TextEncoding::kUtf8);
            std::string copy;
            std::vector<std::uint8_t> room(TextUnaccenter::OutputRoomFor(chunk_size));
            for (std::size_t start = 0; start < text.input.size(); start += chunk_size) {
                const std::size_t written = converter.Convert(
                    Bytes(text.input)
                        .subspan(start, std::min(chunk_size, text.input.size() - start)),
                    room);
                copy.append(room.begin(), room.begin() + static_cast<std::ptrdiff_t>(written));
            }
            copy.append(room.begin(),
                        room.begin() + static_cast<std::ptrdiff_t>(converter.Finish(room)));
            EXPECT_TRUE(copy == text.expected)
                << "chunks of " << chunk_size << ": first difference at byte "
                << FirstDifference(copy, text.expected) << " of the copy";
        }
    }
}

TEST_F(TextReferenceTest, EveryVectorVersionGivesThePlainLoopsBytes) {
    const auto versions = SupportedUtf8UnaccentVersions(LetterSet::kCzech);
    ASSERT_EQ(versions.front().name, "plain");
    for (const Text& text : texts_) {
        // Starts and lengths of every remainder against the vectors' widths.
        for (std::size_t start = 0; start < 70; start += 3) {
            const std::span<const std::uint8_t> part =
                Bytes(text.input).subspan(start, 20000 + start * 7);
            std::vector<std::uint8_t> plain(part.size());
            std::uint8_t plain_previous = 'e';
            const UnaccentStep plain_step = versions.front().function(
                part.data(), part.size(), plain.data(), plain_previous, true);
            for (const Utf8UnaccentVersion& version : versions.subspan(1)) {
                std::vector<std::uint8_t> copy(part.size());
                std::uint8_t previous = 'e';
                const UnaccentStep step =
                    version.function(part.data(), part.size(), copy.data(), previous, true);
                EXPECT_EQ(step.read, plain_step.read) << version.name << " from " << start;
                ASSERT_EQ(step.written, plain_step.written) << version.name << " from " << start;
                EXPECT_TRUE(std::equal(copy.begin(),
                                       copy.begin() + static_cast<std::ptrdiff_t>(step.written),
                                       plain.begin()))
                    << version.name << " from " << start;
                EXPECT_EQ(previous, plain_previous) << version.name;
            }
        }
    }
}

}  // namespace
}  // namespace holovar
