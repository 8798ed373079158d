// Faults of a real Linux file system: a disk that is really full, and an input that others
// change during the run, which nothing on Linux keeps them from doing.
#include <sys/mount.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iostream>
#include <optional>
#include <string>
#include <string_view>

#include "tests/conversion/run_samples.h"
#include "tests/support/temp_folder.h"

namespace holovar {
namespace {

namespace fs = std::filesystem;
using test_support::ReadBytes;
using test_support::RunOn;
using test_support::SampleBytes;
using test_support::TempFolder;
using test_support::Unaccented;
using test_support::WriteBytes;

constexpr std::size_t kBuffer = platform::kByteFileBufferSize;

// A tmpfs of `bytes` mounted on a new folder for the object's lifetime.
class SmallDisk {
  public:
    SmallDisk(std::string folder, std::size_t bytes) : folder_(std::move(folder)) {
        fs::create_directory(folder_);
        const std::string options = "size=" + std::to_string(bytes);
        if (::mount("holovar-test", folder_.c_str(), "tmpfs", MS_NOSUID | MS_NODEV,
                    options.c_str()) != 0) {
            problem_ = std::strerror(errno);
        }
    }
    ~SmallDisk() {
        if (problem_.empty()) ::umount2(folder_.c_str(), MNT_DETACH);
    }
    SmallDisk(const SmallDisk&) = delete;
    SmallDisk& operator=(const SmallDisk&) = delete;

    // Why the disk could not be mounted; empty when it is.
    const std::string& Problem() const { return problem_; }

    // Unmounts the disk; false when a file on it is still open.
    bool Unmount() {
        if (::umount2(folder_.c_str(), 0) != 0) return false;
        problem_ = "unmounted";
        return true;
    }

  private:
    std::string folder_;
    std::string problem_;
};

TEST(RealFaults, ADiskThatIsReallyFullEndsTheRunWithDiskFullAndLeavesTheNameAsItWas) {
    ASSERT_EQ(::geteuid(), 0u) << "Mounting a small tmpfs needs root: run the tests as root, "
                                  "as CI does, to see a really full disk.";
    // Room for the input, an older copy, and half of the new copy.
    constexpr std::size_t kInputSize = 2 * kBuffer;
    const std::string input_bytes = SampleBytes(kInputSize);
    for (const std::optional<std::string>& older_copy :
         {std::optional<std::string>(), std::optional<std::string>("an older copy")}) {
        SCOPED_TRACE(older_copy ? "with an older copy" : "without an older copy");
        TempFolder folder;
        const std::string disk_folder = folder.PathOf("disk");
        SmallDisk disk(disk_folder, kInputSize * 3 / 2 + 4096);
        ASSERT_EQ(disk.Problem(), "") << "No tmpfs can be mounted here, so a really full disk "
                                         "cannot be tested.";
        const std::string input = disk_folder + "/dopis.txt";
        const std::string output = disk_folder + "/dopis2.txt";
        WriteBytes(input, input_bytes);
        if (older_copy) WriteBytes(output, *older_copy);

        test_support::RecordingWindow window;
        const std::optional<platform::IoError> error = RunOn(input, window);
        ASSERT_TRUE(error) << "the copy fitted";
        EXPECT_STREQ(error->what(), "Disk full");
        EXPECT_EQ(error->File(), output);
        EXPECT_EQ(ReadBytes(input), input_bytes);
        EXPECT_EQ(ReadBytes(output), older_copy);
        std::size_t names = 0;
        for ([[maybe_unused]] const auto& entry : fs::directory_iterator(disk_folder)) ++names;
        EXPECT_EQ(names, older_copy ? 2u : 1u) << "a file of the copy was left behind";
        EXPECT_TRUE(disk.Unmount()) << "a file on the full disk is still open";
    }
    std::cout << "[ figures  ] real faults tried: 2 disks really full, with and without an "
                 "older copy\n";
}

struct InputChange {
    std::string_view what;
    std::function<void(const std::string& input)> change;
    std::string expected_copy;  // unaccented
};

TEST(RealFaults, AnInputChangedDuringTheRunIsReadToItsActualEnd) {
    // Past the first two buffers, which the run may have read when it first handles events, so
    // the change is met wherever the run has read ahead to.
    const std::string original = SampleBytes(3 * kBuffer);
    const std::string added = SampleBytes(kBuffer, 100);
    constexpr std::size_t kShrunk = kBuffer * 5 / 2;
    const InputChange changes[] = {
        {"shrunk", [](const std::string& input) { fs::resize_file(input, kShrunk); },
         Unaccented(original.substr(0, kShrunk))},
        {"grown",
         [&added](const std::string& input) {
             std::ofstream(input, std::ios::binary | std::ios::app) << added;
         },
         Unaccented(original + added)},
        {"removed", [](const std::string& input) { fs::remove(input); }, Unaccented(original)},
    };
    std::size_t tried = 0;
    for (const InputChange& row : changes) {
        SCOPED_TRACE(row.what);
        TempFolder folder;
        const std::string input = folder.PathOf("dopis.txt");
        WriteBytes(input, original);
        test_support::RecordingWindow window;
        window.on_events = [&](std::size_t call) {
            if (call == 1) row.change(input);
        };
        const std::optional<platform::IoError> error = RunOn(input, window);
        EXPECT_FALSE(error) << error->what();
        EXPECT_EQ(ReadBytes(folder.PathOf("dopis2.txt")), row.expected_copy);
        // The progress is reckoned against the size measured before the run.
        const std::uint64_t step = ProgressStepFor(original.size());
        const std::uint64_t last_progress = row.expected_copy.size() / step * step;
        ASSERT_FALSE(window.captions.empty());
        EXPECT_EQ(window.captions.back(), ProgressCaption(last_progress, original.size()));
        ++tried;
    }
    std::cout << "[ figures  ] real faults tried: " << tried << " inputs changed during the run\n";
}

}  // namespace
}  // namespace holovar
