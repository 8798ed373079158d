// Which version of the loops runs: the rule that HOLOVAR_LOOP_VERSION follows, and a real text
// converted in a program of its own with each version this processor has, picked through the
// variable, giving the same copy and the same count of letters as here.
#include "conversion/version_choice.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <set>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "conversion/letter_set.h"
#include "conversion/text_unaccenter.h"
#include "platform/utf8.h"
#include "tests/support/cp1250.h"
#include "tests/support/environment.h"
#include "tests/support/helper_program.h"
#include "tests/support/run_program.h"
#include "tests/support/temp_folder.h"

namespace holovar {
namespace {

using test_support::ReadBytes;

// The rule reads nothing but a version's name here, so it can be tested on a fixed list, whatever
// the processor running the test supports.
struct FakeVersion {
    std::string_view name;
};

TEST(VersionChoice, TakesTheFastestNotAboveTheNameAndTheFastestForAnyOtherName) {
    // The order matters: the list goes from the slowest version to the fastest, and the fastest is
    // the last.
    const FakeVersion versions[] = {{"plain"}, {"ssse3"}, {"avx2"}};
    // A name that is missing from the list still has its rank: sse2 lies below ssse3, so plain is
    // chosen, while avx512bw lies above all three and gives avx2. A name without a rank, such as
    // fastest, gives avx2 too.
    const struct {
        std::string_view requested;
        std::string_view chosen;
    } cases[] = {
        {"", "avx2"},      {"avx512bw", "avx2"}, {"avx2", "avx2"}, {"ssse3", "ssse3"},
        {"sse2", "plain"}, {"plain", "plain"},   {"AVX2", "avx2"}, {"fastest", "avx2"},
    };
    for (const auto& row : cases) {
        EXPECT_EQ(ChooseVersion(std::span<const FakeVersion>(versions), row.requested).name,
                  row.chosen)
            << "asked for \"" << row.requested << "\"";
    }
}

// Czech, Slovak and Polish sentences, precomposed and decomposed, long enough for every vector.
std::u16string RealText() {
    const std::u16string sentence =
        u"Příliš žluťoučký kůň úpěl ďábelské ódy. Ľubomír z Łodzi jel přes Győr do Świdnicy, "
        u"kde mu ŻANETA řekla: „Ďakujem, ŠŤASTNÚ cestu!“ e\u030Cs\u030Cu\u030A l\u030C "
        u"a\u0328 o\u030B ß x\u0301 Ţară Đakovo.\r\n";
    // Whole sentences are added until there are at least 200000 units, so the text always ends
    // with a line end. In UTF-8 that makes 49 or more of the probe's chunks of 4093 bytes, with
    // many letters and marks near their ends.
    std::u16string text;
    while (text.size() < 200000) text += sentence;
    return text;
}

// The copy of `text` in this process, and the letters it made plain.
struct Converted {
    std::string copy;
    std::uint64_t letters_changed;
};
// The whole text goes through one call here, while the probe cuts it into chunks. Equal copies
// therefore also show that the cuts change nothing.
Converted Convert(TextEncoding encoding, LetterSet letters, const std::string& text) {
    TextUnaccenter converter(encoding, letters);
    // Asked for before the first byte is converted, so that the count covers the whole text.
    converter.CountLetters();
    std::vector<std::uint8_t> room(TextUnaccenter::OutputRoomFor(text.size()));
    std::size_t written =
        converter.Convert({reinterpret_cast<const std::uint8_t*>(text.data()), text.size()}, room);
    // Finish writes what was still held back, directly behind the bytes that Convert gave; without
    // it the end of the text could be missing.
    written += converter.Finish(std::span(room).subspan(written));
    return {{room.begin(), room.begin() + static_cast<std::ptrdiff_t>(written)},
            converter.LettersChanged()};
}

TEST(VersionChoice, EveryVersionConvertsARealTextPickedThroughTheVariable) {
    const test_support::TempFolder folder;
    const std::u16string text = RealText();
    const struct {
        TextEncoding encoding;
        std::string bytes;
    } texts[] = {{TextEncoding::kUtf8, platform::Utf8FromUtf16(text)},
                 {TextEncoding::kWindows1250, Cp1250(text)}};
    for (const LetterSetEntry& set : kLetterSets) {
        const LetterSet letters = set.letters;
        const auto bytes_versions = SupportedUnaccentBytesVersions(CodePage::kWindows1250, letters);
        const auto utf8_versions = SupportedUtf8UnaccentVersions(letters);
        // A set, because the two loops share names: each name is run once, and a name that only
        // one of the loops has is still tried.
        std::set<std::string_view> names;
        for (const auto& version : bytes_versions) names.insert(version.name);
        for (const auto& version : utf8_versions) names.insert(version.name);
        for (const std::string_view name : names) {
            // Set before the program starts, because a program gets its environment when it is
            // started.
            test_support::SetEnvironment(kLoopVersionVariable, std::string(name));
            // Each loop chooses from its own list. When only one of them has a version of this
            // name, the other falls back by the rule tested above, so the two names expected here
            // may differ.
            const std::string ran = std::string(ChooseVersion(bytes_versions, name).name) + " " +
                                    std::string(ChooseVersion(utf8_versions, name).name);
            for (const auto& [encoding, bytes] : texts) {
                SCOPED_TRACE(std::string(name) + ", " + std::string(NameOf(letters)) + ", " +
                             std::string(NameOf(encoding)));
                test_support::WriteBytes(folder.PathOf("input.txt"), bytes);
                // The program gets file names without a folder, so they are found only because it
                // runs in the temporary folder.
                const test_support::ProgramRun run{
                    test_support::HelperProgram(HOLOVAR_HELPER_VERSION_PROBE),
                    {std::string(NameOf(encoding)), std::string(NameOf(letters)), "input.txt",
                     "copy.txt"},
                    folder.Path(),
                    folder.PathOf("stdout.txt"),
                    folder.PathOf("stderr.txt")};
                // A failed run must not reach the comparisons: copy.txt could still hold the copy
                // of the run before.
                ASSERT_EQ(test_support::RunProgram(run), 0);
                const Converted here = Convert(encoding, letters, bytes);
                // The program ends its line with a newline, which Windows writes as two characters
                // to a text stream, so both kinds are taken off.
                std::string said = ReadBytes(run.output_file).value_or("");
                while (!said.empty() && (said.back() == '\n' || said.back() == '\r'))
                    said.pop_back();
                // The letters counted the same whichever version made the copy.
                EXPECT_EQ(said, ran + " " + std::to_string(here.letters_changed))
                    << "the versions that ran, and the letters they made plain";
                const std::string copy = ReadBytes(folder.PathOf("copy.txt")).value_or("");
                EXPECT_EQ(copy, here.copy);
                // Guards against a conversion that changes nothing, here and in the program alike,
                // which would pass the comparison above.
                EXPECT_NE(copy, bytes);
            }
        }
    }
    // The variable belongs to the whole process, so the last name tried must not stay for later
    // tests.
    test_support::SetEnvironment(kLoopVersionVariable, "");
}

}  // namespace
}  // namespace holovar
