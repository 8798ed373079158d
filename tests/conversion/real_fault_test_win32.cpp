// On Windows others may read the input during a run but not write, shorten or remove it: the
// run's open file keeps them from it, and the copy is the whole input. A copy's name that
// Windows keeps for a device is refused.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <iostream>
#include <optional>
#include <string>
#include <string_view>
#include <system_error>

#include "conversion/conversion_run.h"
#include "tests/conversion/run_samples.h"
#include "tests/support/temp_folder.h"

namespace holovar {
namespace {

namespace fs = std::filesystem;
using test_support::FileSystemPath;
using test_support::ReadBytes;

struct InputChange {
    std::string_view what;
    // True when the change was made.
    std::function<bool(const fs::path& input)> change;
};

TEST(RealFaults, NoOneCanChangeTheInputDuringTheRun) {
    const InputChange changes[] = {
        {"written",
         [](const fs::path& input) {
             return std::ofstream(input, std::ios::binary | std::ios::app).is_open();
         }},
        {"shrunk",
         [](const fs::path& input) {
             std::error_code error;
             fs::resize_file(input, 1, error);
             return !error;
         }},
        {"removed",
         [](const fs::path& input) {
             std::error_code error;
             return fs::remove(input, error);
         }},
    };
    const std::string original(3 * platform::kByteFileBufferSize, '\xE8');  // "č"
    const std::string copy(original.size(), 'c');
    std::size_t tried = 0;
    for (const InputChange& row : changes) {
        SCOPED_TRACE(row.what);
        test_support::TempFolder folder;
        const std::string input = folder.PathOf("dopis.txt");
        test_support::WriteBytes(input, original);
        test_support::RecordingWindow window;
        bool changed = false;
        window.on_events = [&](std::size_t call) {
            if (call == 1) changed = row.change(FileSystemPath(input));
        };
        EXPECT_EQ(ConversionRun(input, TextEncoding::kAuto, window), folder.PathOf("dopis2.txt"));
        EXPECT_FALSE(changed);
        EXPECT_EQ(ReadBytes(input), original);
        EXPECT_EQ(ReadBytes(folder.PathOf("dopis2.txt")), copy);
        ++tried;
    }
    std::cout << "[ figures  ] real faults tried: " << tried
              << " changes of the input refused during the run\n";
}

TEST(RealFaults, ACopysNameThatWindowsKeepsForADeviceIsRefusedAndNothingIsWritten) {
    test_support::TempFolder folder;
    // COM.txt gives the copy COM2.txt, the second serial port.
    const std::string input = folder.PathOf("COM.txt");
    test_support::WriteBytes(input, "\xE8");  // "č"
    test_support::RecordingWindow window;
    const std::optional<platform::IoError> error = test_support::RunOn(input, window);
    ASSERT_TRUE(error) << "the run reported a copy on a device";
    EXPECT_STREQ(error->what(), "The name COM2.txt is reserved for a device");
    EXPECT_EQ(error->File(), folder.PathOf("COM2.txt"));
    EXPECT_EQ(window.events_calls, 0u);
    EXPECT_EQ(ReadBytes(input), "\xE8");
    std::size_t names = 0;
    for ([[maybe_unused]] const auto& entry :
         fs::directory_iterator(FileSystemPath(folder.Path()))) {
        ++names;
    }
    EXPECT_EQ(names, 1u) << "the run left a file";
    std::cout << "[ figures  ] real faults tried: 1 copy's name kept for a device\n";
}

}  // namespace
}  // namespace holovar
