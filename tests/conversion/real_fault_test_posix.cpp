// Faults of a real Linux file system: a disk that is really full, a run killed part of the way,
// a copy's name or its folder that others swap for a link during runs, and an input that others
// change during the run, which nothing on Linux keeps them from doing.
#include <sys/mount.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <atomic>
#include <cerrno>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iostream>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <thread>

#include "tests/conversion/killed_run_posix.h"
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

// Each test sets up a TempFolder, writes a SampleBytes input, disturbs the file system around a
// run and then checks both the bytes and the list of names left in the folder. Most runs go
// through RunOn, which turns an IoError into a value, so that a refusal can be compared like any
// other result. Disturbances come from a full mount, a killed run, a second thread or the run's
// own events call. The tests with a thread share an atomic stop flag with it and must join it
// before they look at the folder. Sizes are multiples of this buffer size, so a run needs several
// reads.
constexpr std::size_t kBuffer = platform::kByteFileBufferSize;

// A tmpfs of `bytes` mounted on a new folder for the object's lifetime.
class SmallDisk {
  public:
    // A failed mount does not throw; it is kept in problem_, which the caller must check before
    // writing, or the files would land on the ordinary disk below.
    SmallDisk(std::string folder, std::size_t bytes) : folder_(std::move(folder)) {
        fs::create_directory(folder_);
        const std::string options = "size=" + std::to_string(bytes);
        if (::mount("holovar-test", folder_.c_str(), "tmpfs", MS_NOSUID | MS_NODEV,
                    options.c_str()) != 0) {
            // A non-empty text here also tells the destructor that there is nothing to unmount.
            problem_ = std::strerror(errno);
        }
    }
    ~SmallDisk() {
        // MNT_DETACH takes the mount out of the tree even while a file on it is open, so a test
        // that stops at a failed assertion still leaves no mount behind. The disk must be declared
        // after its TempFolder, so that it goes first.
        if (problem_.empty()) ::umount2(folder_.c_str(), MNT_DETACH);
    }
    // A copy would unmount the same folder a second time.
    SmallDisk(const SmallDisk&) = delete;
    SmallDisk& operator=(const SmallDisk&) = delete;

    // Why the disk could not be mounted; empty when it is.
    const std::string& Problem() const { return problem_; }

    // Unmounts the disk; false when a file on it is still open.
    bool Unmount() {
        // Without MNT_DETACH the kernel refuses a busy mount, which is what makes this a check for
        // files left open. On failure problem_ stays empty, and the destructor still detaches the
        // disk.
        if (::umount2(folder_.c_str(), 0) != 0) return false;
        // Any non-empty text would do: it keeps the destructor from unmounting again.
        problem_ = "unmounted";
        return true;
    }

  private:
    std::string folder_;
    std::string problem_;
};

TEST(RealFaults, ADiskThatIsReallyFullEndsTheRunWithDiskFullAndLeavesTheNameAsItWas) {
    // A missing right to mount fails the test instead of skipping it, so a green result means the
    // full disk was really tried.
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
        // With B for kBuffer the disk holds 3B + 4096 bytes. The input takes 2B and a short older
        // copy one page of 4096, which leaves B for a new copy that needs 2B.
        SmallDisk disk(disk_folder, kInputSize * 3 / 2 + 4096);
        ASSERT_EQ(disk.Problem(), "") << "No tmpfs can be mounted here, so a really full disk "
                                         "cannot be tested.";
        const std::string input = disk_folder + "/dopis.txt";
        const std::string output = disk_folder + "/dopis2.txt";
        WriteBytes(input, input_bytes);
        if (older_copy) WriteBytes(output, *older_copy);

        test_support::RecordingWindow window;
        const std::optional<platform::IoError> error = RunOn(input, window);
        // This has to be an ASSERT, as the lines below read the error's content.
        ASSERT_TRUE(error) << "the copy fitted";
        EXPECT_STREQ(error->what(), "Disk full");
        EXPECT_EQ(error->File(), output);
        EXPECT_EQ(ReadBytes(input), input_bytes);
        // An empty optional stands for no file, so one comparison covers both rows: the older copy
        // is unchanged, or the name still does not exist.
        EXPECT_EQ(ReadBytes(output), older_copy);
        // Counting every entry also finds a partly written file under some other name, which
        // reading the output path would miss.
        std::size_t names = 0;
        for ([[maybe_unused]] const auto& entry : fs::directory_iterator(disk_folder)) ++names;
        EXPECT_EQ(names, older_copy ? 2u : 1u) << "a file of the copy was left behind";
        // This comes last because a file or folder still open on the disk would keep it busy; the
        // listing above closed its folder when its loop ended.
        EXPECT_TRUE(disk.Unmount()) << "a file on the full disk is still open";
    }
    std::cout << "[ figures  ] real faults tried: 2 disks really full, with and without an "
                 "older copy\n";
}

// The names in `folder`.
std::set<std::string> NamesIn(const std::string& folder) {
    // A set makes two listings comparable, since a directory is read in no fixed order.
    std::set<std::string> names;
    for (const auto& entry : fs::directory_iterator(folder)) {
        names.insert(entry.path().filename().string());
    }
    return names;
}

TEST(RealFaults, ARunKilledAnywhereLeavesTheOlderCopyOrNothing) {
    const std::string input_bytes = SampleBytes(4 * kBuffer);
    // How many times a whole run asks for events: the points to kill it at lie among them.
    std::size_t events_in_a_run = 0;
    {
        // A run that is left to finish, in a folder of its own, so that its copy cannot be taken
        // for one left by a killed run.
        TempFolder folder;
        WriteBytes(folder.PathOf("dopis.txt"), input_bytes);
        events_in_a_run = test_support::EventsCallsOfAWholeRun(folder.PathOf("dopis.txt"));
    }
    // From 3 calls on, a third of them is at least 1, so no kill point below becomes 0. With 9
    // calls the points are 1, 3, 6 and 9.
    ASSERT_GE(events_in_a_run, 4u);
    std::size_t killed = 0;
    for (const std::optional<std::string>& older_copy :
         {std::optional<std::string>(), std::optional<std::string>(SampleBytes(6 * kBuffer, 3))}) {
        for (const std::size_t kill_at :
             {std::size_t{1}, events_in_a_run / 3, 2 * events_in_a_run / 3, events_in_a_run}) {
            SCOPED_TRACE(::testing::Message()
                         << (older_copy ? "with" : "without") << " an older copy, killed at events "
                         << "call " << kill_at << " of " << events_in_a_run);
            TempFolder folder;
            const std::string input = folder.PathOf("dopis.txt");
            const std::string output = folder.PathOf("dopis2.txt");
            WriteBytes(input, input_bytes);
            if (older_copy) WriteBytes(output, *older_copy);
            // Taken after the files are written and before the run, so any difference later is the
            // run's doing.
            const std::set<std::string> names_before = NamesIn(folder.Path());

            ASSERT_TRUE(test_support::RunKilledAt(input, kill_at)) << "the run was not killed";
            EXPECT_EQ(ReadBytes(input), input_bytes);
            EXPECT_EQ(ReadBytes(output), older_copy);
            // A killed process runs no destructors, so the run cannot count on its own cleanup to
            // remove an unfinished file.
            EXPECT_EQ(NamesIn(folder.Path()), names_before) << "a file of the copy was left";
            ++killed;
        }
    }
    std::cout << "[ figures  ] real faults tried: " << killed
              << " runs killed part of the way, with and without an older copy\n";
}

TEST(RealFaults, ACopysNameSwappedForLinksDuringRunsNeverChangesTheInputOrALinksTarget) {
    TempFolder folder;
    const std::string input = folder.PathOf("dopis.txt");
    const std::string output = folder.PathOf("dopis2.txt");
    const std::string victim = folder.PathOf("obet.txt");
    const std::string input_bytes = SampleBytes(3000);
    WriteBytes(input, input_bytes);
    WriteBytes(victim, "obet");
    // Another user's work meanwhile: the copy's name becomes a link to the input, a link to
    // another file, or nothing, over and over.
    std::atomic<bool> stop = false;
    // The thread uses the test's locals by reference, and destroying a std::thread that was not
    // joined ends the program. Nothing between here and the join may therefore leave the test
    // early, which is why the loop below uses ADD_FAILURE.
    std::thread swapper([&] {
        const std::string link = folder.PathOf("odkaz");
        for (std::size_t round = 0; !stop.load(); ++round) {
            // Even rounds aim at the input and odd ones at the other file, while every third round
            // removes the name again. Rounds 0 to 3 give: input then removed, other file, input,
            // other file then removed.
            const std::string& target = round % 2 == 0 ? input : victim;
            ::unlink(link.c_str());
            // symlink fails on a name that exists, so the link is made under a spare name and
            // renamed over the copy's name, which replaces a link or a finished copy in one step.
            if (::symlink(target.c_str(), link.c_str()) == 0)
                ::rename(link.c_str(), output.c_str());
            if (round % 3 == 0) ::unlink(output.c_str());
        }
    });
    constexpr std::size_t kRuns = 200;
    std::size_t refused = 0;
    std::size_t other_errors = 0;
    for (std::size_t run = 0; run < kRuns; ++run) {
        test_support::RecordingWindow window;
        const std::optional<platform::IoError> error = RunOn(input, window);
        // A refusal is a proper outcome when the name leads to the input at that moment. How often
        // it happens depends on timing, so it is counted and printed but not required.
        if (error && error->what() == kOutputIsInputText) {
            ++refused;
        } else if (error) {
            ++other_errors;
            ADD_FAILURE() << error->what();
        }
    }
    stop = true;
    // Joined before the checks, so that the folder no longer changes while it is read and listed.
    swapper.join();
    EXPECT_EQ(ReadBytes(input), input_bytes);
    EXPECT_EQ(ReadBytes(victim), "obet");
    // The bytes alone would not show that a file had been replaced by a link to equal content;
    // is_symlink looks at the name itself without following it.
    EXPECT_FALSE(fs::is_symlink(input));
    EXPECT_FALSE(fs::is_symlink(victim));
    std::set<std::string> names = NamesIn(folder.Path());
    // The swapper may stop with or without these names in place; erasing an absent name does
    // nothing.
    names.erase("dopis2.txt");
    names.erase("odkaz");
    EXPECT_EQ(names, (std::set<std::string>{"dopis.txt", "obet.txt"})) << "a file was left";
    std::cout << "[ figures  ] real faults tried: " << kRuns
              << " runs while the copy's name was swapped for links; refused as the input: "
              << refused << "; other errors: " << other_errors
              << "; inputs changed: " << (ReadBytes(input) != input_bytes) << "\n";
}

TEST(RealFaults, AFolderLinkSwappedDuringRunsNeverTurnsTheCopyOntoItsInput) {
    TempFolder folder;
    fs::create_directory(folder.PathOf("real"));
    fs::create_directory(folder.PathOf("jinde"));
    const std::string input = folder.PathOf("real/in.txt");
    const std::string input_bytes = SampleBytes(3000);
    WriteBytes(input, input_bytes);
    // Another user's work meanwhile: the folder link x leads to the input's folder or to
    // another, over and over, each time replaced in one step.
    fs::create_directory_symlink("real", folder.PathOf("x"));
    std::atomic<bool> stop = false;
    // Unlike the copy's name in the test above, x is never missing: the new link is built as
    // x.next and renamed over it. Removing x first would make runs fail for want of a folder,
    // which counts as a failure below.
    std::thread swapper([&] {
        const std::string link = folder.PathOf("x");
        const std::string next = folder.PathOf("x.next");
        for (std::size_t round = 0; !stop.load(); ++round) {
            ::unlink(next.c_str());
            if (::symlink(round % 2 == 0 ? "real" : "jinde", next.c_str()) == 0) {
                ::rename(next.c_str(), link.c_str());
            }
        }
    });
    constexpr std::size_t kRuns = 500;
    std::size_t refused = 0;
    std::size_t written = 0;
    for (std::size_t run = 0; run < kRuns; ++run) {
        test_support::RecordingWindow window;
        RunBuffers buffers;
        try {
            // Called directly because RunOn would choose a copy's name beside the input. Here both
            // paths end in in.txt, so they name one file whenever x leads to real, and two files
            // when it leads to jinde.
            ConversionRun(input, folder.PathOf("x/in.txt"), RunSettings{}, window, buffers);
            ++written;
        } catch (const platform::IoError& error) {
            if (error.what() == kOutputIsInputText) {
                ++refused;
            } else {
                ADD_FAILURE() << error.what();
            }
        }
        // Not ASSERT: the swapper must be stopped whatever happens.
        if (ReadBytes(input) != input_bytes) {
            ADD_FAILURE() << "run " << run << " changed the input";
            // Later runs would start from a damaged input; leaving the loop still reaches the stop
            // and the join.
            break;
        }
    }
    stop = true;
    swapper.join();
    EXPECT_EQ(NamesIn(folder.PathOf("real")), (std::set<std::string>{"in.txt"}))
        << "a file was left beside the input";
    std::set<std::string> elsewhere = NamesIn(folder.PathOf("jinde"));
    // The copy is there only if some run met x leading to jinde, so its name is allowed but not
    // required.
    elsewhere.erase("in.txt");
    EXPECT_EQ(elsewhere, std::set<std::string>()) << "a file was left in the other folder";
    std::cout << "[ figures  ] real faults tried: " << kRuns
              << " runs while the copy's folder link was swapped; refused as the input: " << refused
              << "; written into the other folder: " << written << "; inputs changed: 0\n";
}

// The change is called from inside the run's events call, on the run's own thread, so the run
// stands still while the file changes.
struct InputChange {
    std::string_view what;
    std::function<void(const std::string& input)> change;
    std::string expected_copy;  // unaccented
};

TEST(RealFaults, AnInputChangedDuringTheRunIsReadToItsActualEnd) {
    // Past the first two buffers, which the run may have read when it first handles events, so
    // the change is met wherever the run has read ahead to.
    const std::string original = SampleBytes(3 * kBuffer);
    // Starts at byte 100 where the original starts at 0, so reading the beginning again would not
    // pass for the added part.
    const std::string added = SampleBytes(kBuffer, 100);
    constexpr std::size_t kShrunk = kBuffer * 5 / 2;
    // With B for kBuffer the copies must be 2.5B, 4B and 3B long. The removed input still gives
    // all 3B, because on Linux an open file keeps its data after its name is gone.
    const InputChange changes[] = {
        {"shrunk", [](const std::string& input) { fs::resize_file(input, kShrunk); },
         Unaccented(original.substr(0, kShrunk))},
        {"grown",
         [&added](const std::string& input) {
             // The temporary stream closes at the end of this statement, so the added bytes are in
             // the file before the run goes on.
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
            // Only the first events call makes the change; repeating it would append the added
            // bytes again.
            if (call == 1) row.change(input);
        };
        const std::optional<platform::IoError> error = RunOn(input, window);
        // The message is evaluated only on failure, when there is an error to read.
        EXPECT_FALSE(error) << error->what();
        EXPECT_EQ(ReadBytes(folder.PathOf("dopis2.txt")), row.expected_copy);
        // The progress is reckoned against the size measured before the run.
        const std::uint64_t step = ProgressStepFor(original.size());
        // Integer division rounds down to a whole step: 250 bytes with a step of 100 give 200. The
        // copy's size can stand for the bytes converted because each input byte gives one byte
        // here.
        const std::uint64_t last_progress = row.expected_copy.size() / step * step;
        ASSERT_FALSE(window.captions.empty());
        EXPECT_EQ(window.captions.back(), ProgressCaption(last_progress, original.size()));
        ++tried;
    }
    std::cout << "[ figures  ] real faults tried: " << tried << " inputs changed during the run\n";
}

}  // namespace
}  // namespace holovar
