// Faults of the real file system that a run meets on every system: names longer than the
// system allows.
#include <gtest/gtest.h>

#include <filesystem>
#include <iostream>
#include <optional>
#include <set>
#include <string>
#include <string_view>

#include "conversion/conversion_run.h"
#include "tests/conversion/run_samples.h"
#include "tests/support/temp_folder.h"

namespace holovar {
namespace {

using test_support::ReadBytes;
using test_support::TempFolder;

constexpr std::string_view kCzech =
    "\xC8"
    "esk\xFD text";  // "Český text"

// The names in `folder`.
std::set<std::string> NamesIn(const TempFolder& folder) {
    std::set<std::string> names;
    for (const auto& entry :
         std::filesystem::directory_iterator(test_support::FileSystemPath(folder.Path()))) {
        names.insert(test_support::ProgramPath(entry.path().filename()));
    }
    return names;
}

struct LongPathCase {
    std::string_view what;
    std::string input_name;  // in the temporary folder
    bool input_exists;
};

TEST(RealFaults, PathsLongerThanTheSystemAllowsEndTheRunWithTheSystemsError) {
    // 255 bytes is the longest name both systems hold: the copy's name is one byte longer.
    const std::string longest_name = std::string(251, 'n') + ".txt";
    std::string deep_path;
    for (int level = 0; level < 40; ++level) deep_path += std::string(200, 'd') + "/";
    const LongPathCase cases[] = {
        {"an output name one byte too long", longest_name, true},
        {"an input path of 8000 bytes", deep_path + "dopis.txt", false},
    };
    std::size_t tried = 0;
    for (const LongPathCase& row : cases) {
        SCOPED_TRACE(row.what);
        TempFolder folder;
        const std::string input = folder.PathOf(row.input_name);
        if (row.input_exists) test_support::WriteBytes(input, kCzech);
        const std::set<std::string> names_before = NamesIn(folder);
        test_support::RecordingWindow window;
        const std::optional<platform::IoError> error = test_support::RunOn(input, window);
        ASSERT_TRUE(error) << "the run completed";
        // The system's own error, not one of the run's.
        EXPECT_NE(error->SystemCode(), 0u);
        EXPECT_EQ(error->what(), platform::IoErrorText(error->SystemCode()));
        if (row.input_exists) {
            EXPECT_EQ(ReadBytes(input), kCzech);
        }
        EXPECT_EQ(NamesIn(folder), names_before) << "the run created a file";
        EXPECT_TRUE(window.messages.empty());
        EXPECT_EQ(window.events_calls, 0u);
        ++tried;
    }
    std::cout << "[ figures  ] real faults tried: " << tried
              << " paths longer than the system allows\n";
}

}  // namespace
}  // namespace holovar
