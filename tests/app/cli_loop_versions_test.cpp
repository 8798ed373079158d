// holovar-cli -v while HOLOVAR_LOOP_VERSION asks for a version of the loops: a line before the
// files' that names the version each loop ran, and for a loop that lacks the one asked for, the
// nearest below it.
#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

#include "conversion/letter_set.h"
#include "conversion/unaccent_bytes.h"
#include "conversion/utf8_unaccent.h"
#include "conversion/version_choice.h"
#include "tests/support/environment.h"
#include "tests/support/run_program.h"
#include "tests/support/temp_folder.h"

namespace holovar {
namespace {

using test_support::ReadBytes;
using test_support::TempFolder;

// "čaj" in UTF-8, and its line of -v.
constexpr std::string_view kText =
    "\xC4\x8D"
    "aj\n";
constexpr std::string_view kFileLine =
    "text.txt: utf-8 (valid UTF-8 after the first non-ASCII byte), 1 letter changed\n";

// What holovar-cli -v writes on standard error with HOLOVAR_LOOP_VERSION=`requested`.
std::string VerboseLines(const std::string& requested, std::vector<std::string> options = {}) {
    TempFolder folder;
    test_support::WriteBytes(folder.PathOf("text.txt"), kText);
    test_support::SetEnvironment(kLoopVersionVariable, requested);
    options.insert(options.begin(), "-v");
    options.push_back("text.txt");
    TempFolder streams;
    const test_support::ProgramRun run{HOLOVAR_CLI_PROGRAM, options, folder.Path(),
                                       streams.PathOf("stdout"), streams.PathOf("stderr")};
    const int status = test_support::RunProgram(run);
    test_support::SetEnvironment(kLoopVersionVariable, "");
    EXPECT_EQ(status, 0);
    return ReadBytes(run.error_file).value_or("");
}

// The letter table has an SSSE3 version and the UTF-8 loop none, as on every processor with SSSE3.
TEST(HolovarCliLoopVersions, AVersionThatALoopLacksSaysTheNearestBelowItRan) {
    EXPECT_EQ(VerboseLines("ssse3"),
              "HOLOVAR_LOOP_VERSION=ssse3: the letter table's loop ssse3, "
              "the UTF-8 loop sse2 (the nearest below ssse3)\n" +
                  std::string(kFileLine));
}

// Every name of a version and one that names none, against the versions that this processor
// has, for each letter set.
TEST(HolovarCliLoopVersions, SayWhichVersionOfEachLoopRanForEveryNameAskedFor) {
    std::vector<std::string> requests(kVersionNames.begin(), kVersionNames.end());
    requests.emplace_back("fastest");
    for (const LetterSetEntry& set : kLetterSets) {
        const auto bytes_versions =
            SupportedUnaccentBytesVersions(CodePage::kWindows1250, set.letters);
        const auto utf8_versions = SupportedUtf8UnaccentVersions(set.letters);
        for (const std::string& requested : requests) {
            SCOPED_TRACE(requested + ", " + std::string(set.name));
            const bool names_a_version = requested != "fastest";
            const auto ran = [&](std::string_view version) {
                std::string text(version);
                if (names_a_version && version != requested) {
                    text += " (the nearest below " + requested + ")";
                }
                return text;
            };
            const std::string expected =
                "HOLOVAR_LOOP_VERSION=" + requested + ": " +
                (names_a_version ? "" : "no version's name, so the fastest: ") +
                "the letter table's loop " + ran(ChooseVersion(bytes_versions, requested).name) +
                ", the UTF-8 loop " + ran(ChooseVersion(utf8_versions, requested).name) + "\n" +
                std::string(kFileLine);
            EXPECT_EQ(VerboseLines(requested, {"--letters=" + std::string(set.name)}), expected);
        }
    }
}

TEST(HolovarCliLoopVersions, NoneAskedForAddsNoLine) { EXPECT_EQ(VerboseLines(""), kFileLine); }

}  // namespace
}  // namespace holovar
