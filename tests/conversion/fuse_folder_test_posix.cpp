// Runs in a folder of a real FUSE file system (bindfs), which has no files without a name and
// cannot reserve room, as sshfs and many network folders: a copy longer than a buffer, new and
// over an older copy, runs killed part of the way, whose hidden file a later run removes, and a
// live run's hidden file, which another run of the same copy leaves alone.
#include <sys/mount.h>
#include <sys/statfs.h>
#include <sys/wait.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <iostream>
#include <optional>
#include <random>
#include <set>
#include <stdexcept>
#include <string>
#include <string_view>

#include "tests/conversion/killed_run_posix.h"
#include "tests/conversion/run_samples.h"
#include "tests/support/run_program.h"
#include "tests/support/temp_folder.h"

namespace holovar {
namespace {

namespace fs = std::filesystem;
using test_support::ReadBytes;
using test_support::RunOn;
using test_support::SampleBytes;
using test_support::TempFolder;
using test_support::WriteBytes;

constexpr long kFuseMagic = 0x65735546;
const std::string kCannotMount =
    "bindfs (packages bindfs and fuse3, /dev/fuse, root) could not mount";
constexpr std::string_view kStaleName = ".dopis2.txt.holovar-partial";

// A bindfs mount of a folder of the test's own on another, for the object's lifetime.
class BindfsMount {
  public:
    explicit BindfsMount(const TempFolder& folder)
        : source_(folder.PathOf("zdroj")), mount_point_(folder.PathOf("fuse")) {
        fs::create_directory(source_);
        fs::create_directory(mount_point_);
        const TempFolder streams;
        const test_support::ProgramRun run{"/usr/bin/bindfs",
                                           {source_, mount_point_},
                                           folder.Path(),
                                           streams.PathOf("stdout"),
                                           streams.PathOf("stderr")};
        try {
            if (test_support::RunProgram(run) != 0) {
                problem_ = kCannotMount + ": " + ReadBytes(run.error_file).value_or("");
            }
        } catch (const std::runtime_error& error) {
            problem_ = kCannotMount + ": " + error.what();
        }
        if (!problem_.empty()) return;
        struct statfs file_system {};
        if (::statfs(mount_point_.c_str(), &file_system) != 0 || file_system.f_type != kFuseMagic) {
            problem_ = "the mount is no FUSE file system";
        }
        mounted_ = true;
    }
    ~BindfsMount() {
        if (mounted_ && ::umount2(mount_point_.c_str(), 0) != 0) {
            ::umount2(mount_point_.c_str(), MNT_DETACH);
        }
    }
    BindfsMount(const BindfsMount&) = delete;
    BindfsMount& operator=(const BindfsMount&) = delete;

    // Why it is not mounted; empty when it is.
    const std::string& Problem() const { return problem_; }
    std::string PathOf(std::string_view name) const {
        return mount_point_ + "/" + std::string(name);
    }

  private:
    std::string source_;
    std::string mount_point_;
    std::string problem_;
    bool mounted_ = false;
};

std::set<std::string> NamesIn(const BindfsMount& mount) {
    std::set<std::string> names;
    for (const auto& entry : fs::directory_iterator(mount.PathOf(""))) {
        names.insert(entry.path().filename().string());
    }
    return names;
}

constexpr std::size_t kBuffer = platform::kByteFileBufferSize;

TEST(FuseFolder, ACopyLongerThanABufferIsWrittenNewAndOverAnOlderCopy) {
    TempFolder folder;
    const BindfsMount mount(folder);
    ASSERT_EQ(mount.Problem(), "");
    const std::string input = mount.PathOf("dopis.txt");
    const std::string output = mount.PathOf("dopis2.txt");
    const std::string input_bytes = SampleBytes(kBuffer * 7 / 2);
    WriteBytes(input, input_bytes);
    for (const bool older_copy : {false, true}) {
        SCOPED_TRACE(older_copy ? "over an older copy" : "new");
        if (older_copy) WriteBytes(output, SampleBytes(5 * kBuffer, 9));
        test_support::RecordingWindow window;
        const std::optional<platform::IoError> error = RunOn(input, window);
        EXPECT_FALSE(error) << error->what();
        EXPECT_EQ(ReadBytes(output), test_support::Unaccented(input_bytes));
        EXPECT_EQ(NamesIn(mount), (std::set<std::string>{"dopis.txt", "dopis2.txt"}));
    }
    EXPECT_EQ(ReadBytes(input), input_bytes);
}

TEST(FuseFolder, AKilledRunLeavesItsHiddenFileAtMostAndTheNextRunRemovesIt) {
    TempFolder folder;
    const BindfsMount mount(folder);
    ASSERT_EQ(mount.Problem(), "");
    const std::string input = mount.PathOf("dopis.txt");
    const std::string output = mount.PathOf("dopis2.txt");
    const std::string input_bytes = SampleBytes(4 * kBuffer);
    WriteBytes(input, input_bytes);
    const std::size_t events_in_a_run = test_support::EventsCallsOfAWholeRun(input);
    fs::remove(output);
    ASSERT_GE(events_in_a_run, 4u);
    // Points of their own for every run, the same in every test run.
    std::mt19937 random(31);
    std::uniform_int_distribution<std::size_t> kill_point(1, events_in_a_run);
    constexpr std::size_t kKills = 20;
    std::size_t left_hidden = 0;
    for (std::size_t kill = 0; kill < kKills; ++kill) {
        const std::optional<std::string> older_copy =
            kill % 2 == 0 ? std::nullopt : std::optional<std::string>(SampleBytes(kBuffer, 5));
        const std::size_t kill_at = kill_point(random);
        SCOPED_TRACE(::testing::Message() << (older_copy ? "with" : "without")
                                          << " an older copy, killed at events call " << kill_at);
        if (older_copy) {
            WriteBytes(output, *older_copy);
        } else {
            fs::remove(output);
        }
        std::set<std::string> names = NamesIn(mount);
        names.erase(std::string(kStaleName));
        ASSERT_TRUE(test_support::RunKilledAt(input, kill_at)) << "the run was not killed";
        EXPECT_EQ(ReadBytes(input), input_bytes);
        EXPECT_EQ(ReadBytes(output), older_copy);
        // The killed run's hidden file, if any, under the one name that says whose it is; the
        // run before's was removed.
        std::set<std::string> after = NamesIn(mount);
        if (after.erase(std::string(kStaleName)) == 1) ++left_hidden;
        EXPECT_EQ(after, names) << "another file was left";
    }
    test_support::RecordingWindow window;
    ASSERT_FALSE(RunOn(input, window));
    EXPECT_EQ(NamesIn(mount), (std::set<std::string>{"dopis.txt", "dopis2.txt"}))
        << "the next run left the stale hidden file";
    EXPECT_EQ(ReadBytes(output), test_support::Unaccented(input_bytes));
    std::cout << "[ figures  ] real faults tried: " << kKills
              << " runs on a FUSE folder killed part of the way; left their hidden file: "
              << left_hidden << "; left by the next run: 0\n";
}

// Tells the parent that the run is under way, and waits for its word to go on.
struct Pause {
    int told[2];
    int go_on[2];
};

TEST(FuseFolder, ALiveRunsHiddenFileIsNeverTakenForAStaleOne) {
    TempFolder folder;
    const BindfsMount mount(folder);
    ASSERT_EQ(mount.Problem(), "");
    const std::string input = mount.PathOf("dopis.txt");
    const std::string output = mount.PathOf("dopis2.txt");
    const std::string input_bytes = SampleBytes(3 * kBuffer);
    WriteBytes(input, input_bytes);
    WriteBytes(output, "an older copy");
    Pause pause{};
    ASSERT_EQ(::pipe(pause.told), 0);
    ASSERT_EQ(::pipe(pause.go_on), 0);
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        test_support::RecordingWindow window;
        window.on_events = [&](std::size_t call) {
            if (call != 2) return;
            char byte = 'p';
            if (::write(pause.told[1], &byte, 1) != 1 || ::read(pause.go_on[0], &byte, 1) != 1) {
                ::_exit(2);
            }
        };
        ::_exit(RunOn(input, window) ? 1 : 0);
    }
    char byte = 0;
    ASSERT_EQ(::read(pause.told[0], &byte, 1), 1);
    // The first run writes its hidden file now; a second run of the same copy goes beside it.
    EXPECT_EQ(NamesIn(mount).count(std::string(kStaleName)), 1u);
    {
        test_support::RecordingWindow window;
        const std::optional<platform::IoError> error = RunOn(input, window);
        EXPECT_FALSE(error) << error->what();
    }
    EXPECT_EQ(NamesIn(mount).count(std::string(kStaleName)), 1u) << "a live run's file was taken";
    ASSERT_EQ(::write(pause.go_on[1], &byte, 1), 1);
    int status = 0;
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "the first run failed";
    for (const int fd : {pause.told[0], pause.told[1], pause.go_on[0], pause.go_on[1]}) ::close(fd);
    EXPECT_EQ(ReadBytes(output), test_support::Unaccented(input_bytes));
    EXPECT_EQ(NamesIn(mount), (std::set<std::string>{"dopis.txt", "dopis2.txt"}));
}

}  // namespace
}  // namespace holovar
