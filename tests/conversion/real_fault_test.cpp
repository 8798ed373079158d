// Faults of the real file system that a run meets on every system: names longer than the
// system allows, and an output name taken by a read-only file.
#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <optional>
#include <set>
#include <string>
#include <string_view>

#include "conversion/conversion_run.h"
#include "tests/conversion/run_samples.h"
#include "tests/support/deep_file.h"
#include "tests/support/file_modes.h"
#include "tests/support/temp_folder.h"
#include "tests/support/unprivileged_scope.h"

namespace holovar {
namespace {

namespace fs = std::filesystem;
using test_support::FileSystemPath;
using test_support::ReadBytes;
using test_support::TempFolder;
using test_support::WriteBytes;

constexpr std::string_view kCzech =
    "\xC8"
    "esk\xFD text";  // "Český text"

// Runs on `input`, which the system refuses, and checks that the run ends with the system's own
// error and creates nothing; gives that error's code.
std::uint32_t SystemCodeOfARefusedRun(const TempFolder& folder, const std::string& input) {
    const std::set<std::string> names_before = folder.Names();
    test_support::RecordingWindow window;
    const std::optional<platform::IoError> error = test_support::RunOn(input, window);
    EXPECT_TRUE(error) << "the run completed";
    if (!error) return 0;
    // The system's own error, not one of the run's.
    EXPECT_NE(error->SystemCode(), 0u);
    EXPECT_EQ(error->what(), platform::IoErrorText(error->SystemCode()));
    EXPECT_EQ(folder.Names(), names_before) << "the run created a file";
    EXPECT_EQ(window.events_calls, 0u);
    return error->SystemCode();
}

TEST(RealFaults, AnOutputNameOneByteTooLongEndsTheRunWithTheSystemsError) {
    // 255 bytes is the longest name both systems hold: the copy's name is one byte longer.
    TempFolder folder;
    const std::string input = folder.PathOf(std::string(251, 'n') + ".txt");
    WriteBytes(input, kCzech);
    SystemCodeOfARefusedRun(folder, input);
    EXPECT_EQ(ReadBytes(input), kCzech);
    std::cout << "[ figures  ] real faults tried: 1 output name one byte too long\n";
}

TEST(RealFaults, AnInputPathOf8000BytesEndsTheRunWithTheErrorThatPathGives) {
    // The file is there, 40 folders of 200 bytes deep.
    TempFolder folder;
    const test_support::DeepFile input(folder.Path(), std::string(200, 'd'), 40, "dopis.txt",
                                       kCzech);
    ASSERT_GT(input.Path().size(), 8000u);
    const std::uint32_t expected = input.OpenError();
    ASSERT_NE(expected, 0u) << "the system opens a path of " << input.Path().size() << " bytes";
    EXPECT_EQ(SystemCodeOfARefusedRun(folder, input.Path()), expected);
    std::cout << "[ figures  ] real faults tried: 1 input path of 8000 bytes, naming a file that "
                 "is there\n";
}

TEST(RealFaults, AnOutputNameTakenByAReadOnlyFileEndsTheRunAndKeepsThatFile) {
    TempFolder folder;
    // Open to every user, so that the unprivileged user below can read the input.
    test_support::SetPermissions(folder.Path(), fs::perms::all);
    const std::string input = folder.PathOf("dopis.txt");
    const std::string output = folder.PathOf("dopis2.txt");
    WriteBytes(input, kCzech);
    constexpr std::string_view kKept = "a read-only copy";
    WriteBytes(output, kKept);
    test_support::SetPermissions(
        output, fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);

    const test_support::UnprivilegedScope unprivileged;
    ASSERT_FALSE(std::ofstream(FileSystemPath(output), std::ios::app).is_open())
        << "A read-only file does not stop this user from writing it here: the tests must run "
           "as a user whom permissions stop (Wine run by root ignores them).";
    test_support::RecordingWindow window;
    const std::optional<platform::IoError> error = test_support::RunOn(input, window);
    ASSERT_TRUE(error) << "the run wrote over a read-only file";
    EXPECT_STREQ(error->what(), "File access denied");
    EXPECT_EQ(ReadBytes(input), kCzech);
    EXPECT_EQ(ReadBytes(output), kKept);
    std::cout << "[ figures  ] real faults tried: 1 output name taken by a read-only file\n";
}

}  // namespace
}  // namespace holovar
