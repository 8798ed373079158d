// Every file operation of a conversion run made to fail in turn: the run ends with that error,
// which names the file at fault; the input keeps its bytes, the copy's name keeps what it held
// (an older copy, or nothing), no other file is left in the folder, the caption shows how far
// the copy got, and nothing stays open.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <iostream>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "conversion/conversion_run.h"
#include "tests/conversion/run_samples.h"
#include "tests/file_faults/file_faults.h"
#include "tests/file_faults/injected_faults.h"
#include "tests/support/temp_folder.h"

namespace holovar {
namespace {

using platform::file_faults::FileCall;
using platform::file_faults::FileCallRecord;
using platform::file_faults::SystemError;

// What the output's name holds before the run: it must stay unless the run completes.
constexpr std::string_view kOlderCopy = "an older copy";

// The names in `folder`, sorted.
std::vector<std::string> NamesIn(const test_support::TempFolder& folder) {
    std::vector<std::string> names;
    for (const auto& entry :
         std::filesystem::directory_iterator(test_support::FileSystemPath(folder.Path()))) {
        names.push_back(test_support::ProgramPath(entry.path().filename()));
    }
    std::sort(names.begin(), names.end());
    return names;
}

std::string_view CallName(FileCall call) {
    switch (call) {
        case FileCall::kOpen:
            return "open";
        case FileCall::kLookup:
            return "lookup";
        case FileCall::kStatus:
            return "status";
        case FileCall::kRead:
            return "read";
        case FileCall::kWrite:
            return "write";
        case FileCall::kName:
            return "name";
        case FileCall::kReserve:
            return "reserve";
        case FileCall::kHint:
            return "read-ahead hint";
        case FileCall::kPermissions:
            return "permissions";
        case FileCall::kLock:
            return "lock";
        case FileCall::kFolderPath:
            return "folder's path";
        case FileCall::kClose:
            return "close";
    }
    return "?";
}

// How many bytes the system took for the copy before call number `failing` of `calls`, which
// the progress shown may reach. The calls come in the same order on every run, and none
// follows a failure but the ones that close and remove the run's files.
std::size_t BytesWrittenAt(const std::vector<FileCallRecord>& calls, std::size_t failing) {
    std::size_t written = 0;
    for (std::size_t before = 0; before + 1 < failing; ++before) {
        if (calls[before].call == FileCall::kWrite) written += calls[before].bytes;
    }
    return written;
}

struct Outcome {
    std::optional<platform::IoError> error;
    test_support::RecordingWindow window;
    std::vector<FileCallRecord> calls;
    std::size_t files_open_before = 0;
    std::size_t files_open_after = 0;
};

class ConversionFaultTest : public ::testing::Test {
  protected:
    // Fails each call of a run in turn with each injected error, and prints the figures.
    void SweepEveryCall(std::string_view what);

    // A run on fresh files in which call number `failing_call` fails with `code`.
    Outcome Run(std::size_t failing_call, std::uint32_t code) {
        return Run(input_bytes_, failing_call, code);
    }

    // The same on an input of `bytes`.
    Outcome Run(std::string_view bytes, std::size_t failing_call, std::uint32_t code) {
        test_support::WriteBytes(input_, bytes);
        if (older_copy_) {
            test_support::WriteBytes(output_, *older_copy_);
        } else {
            std::filesystem::remove(test_support::FileSystemPath(output_));
        }
        Outcome outcome;
        outcome.files_open_before = platform::file_faults::OpenFileCount();
        platform::file_faults::StartCounting(failing_call, code);
        outcome.error = test_support::RunOn(input_, outcome.window);
        platform::file_faults::StopCounting();
        outcome.calls = platform::file_faults::CallsMade();
        outcome.files_open_after = platform::file_faults::OpenFileCount();
        return outcome;
    }

    // What the copy's name holds before each run: it must stay unless the run completes.
    std::optional<std::string_view> older_copy_ = kOlderCopy;
    test_support::TempFolder folder_;
    const std::string input_ = folder_.PathOf("dopis.txt");
    const std::string output_ = folder_.PathOf("dopis2.txt");
    // Two and a half buffers: full reads and writes, and a last short one.
    const std::string input_bytes_ =
        test_support::SampleBytes(platform::kByteFileBufferSize * 5 / 2);
    const std::string copy_bytes_ = test_support::Unaccented(input_bytes_);
};

struct SweepCase {
    std::string_view what;
    std::optional<std::string_view> older_copy;
};

// Over an older copy the copy is exchanged with it; onto a free name it is given the name at
// once.
const SweepCase kSweepCases[] = {
    {"over an older copy", kOlderCopy},
    {"onto a free name", std::nullopt},
};

TEST_F(ConversionFaultTest, EachFailingFileOperationEndsTheRunWithItsErrorAndLosesNothing) {
    for (const SweepCase& row : kSweepCases) {
        SCOPED_TRACE(row.what);
        older_copy_ = row.older_copy;
        SweepEveryCall(row.what);
    }
}

void ConversionFaultTest::SweepEveryCall(std::string_view what) {
    const Outcome clean = Run(0, 0);
    ASSERT_FALSE(clean.error) << clean.error->what();
    ASSERT_EQ(test_support::ReadBytes(output_), copy_bytes_);
    const std::vector<std::string>& progress = clean.window.captions;
    ASSERT_FALSE(progress.empty());

    const std::vector<FileCallRecord>& calls = clean.calls;
    ASSERT_EQ(calls.front().call, FileCall::kOpen) << "the size measurement's open comes first";
    // Numbered from 1, as the calls are counted: after it, the copy is in place.
    const std::size_t put_in_place =
        calls.rend() - std::find_if(calls.rbegin(), calls.rend(), [](const FileCallRecord& c) {
            return c.call == FileCall::kName;
        });
    ASSERT_GT(put_in_place, 0u) << "the copy was never given its name";
    const std::vector<std::string> names = NamesIn(folder_);
    ASSERT_EQ(names, (std::vector<std::string>{"dopis.txt", "dopis2.txt"}));
    // The names after a failure: those before the run.
    const std::vector<std::string> names_before =
        older_copy_ ? names : std::vector<std::string>{"dopis.txt"};
    const auto step = static_cast<std::size_t>(ProgressStepFor(input_bytes_.size()));

    std::size_t injected = 0;
    std::size_t ended_with_error = 0;
    std::size_t completed = 0;
    std::size_t inputs_changed = 0;
    std::size_t older_copies_lost = 0;
    std::size_t files_left_open = 0;
    for (const test_support::InjectedFault& fault : test_support::kInjectedFaults) {
        const std::uint32_t code = platform::file_faults::SystemErrorCode(fault.error);
        for (std::size_t failing = 1; failing <= calls.size(); ++failing) {
            const FileCall call = calls[failing - 1].call;
            SCOPED_TRACE(std::string(fault.text) + " at call " + std::to_string(failing) + " of " +
                         std::to_string(calls.size()) + ", a " + std::string(CallName(call)));
            const Outcome outcome = Run(failing, code);
            ++injected;
            ASSERT_GE(outcome.calls.size(), failing) << "the run stopped before the failing call";

            if (test_support::ReadBytes(input_) != input_bytes_) ++inputs_changed;
            if (outcome.files_open_after != outcome.files_open_before) ++files_left_open;
            EXPECT_EQ(test_support::ReadBytes(input_), input_bytes_);
            EXPECT_EQ(outcome.files_open_after, outcome.files_open_before);
            if (!outcome.error) {
                EXPECT_EQ(NamesIn(folder_), names) << "a file of the copy was left behind";
                // "Nothing is there" answers a question about the copy's name (is it the
                // input? is anything there to replace?): the run goes on and writes the whole
                // copy. A lock that keeps a later run from taking the copy for a killed run's,
                // and the folder's own path, are steps that a system may lack; the input is read
                // the same without its read-ahead hint. Once the copy is in place (on Windows,
                // before the close of its handle), no failure undoes it.
                EXPECT_TRUE(failing > put_in_place || call == FileCall::kLock ||
                            call == FileCall::kFolderPath || call == FileCall::kHint ||
                            (fault.error == SystemError::kNotFound &&
                             (call == FileCall::kLookup || call == FileCall::kName)));
                EXPECT_EQ(test_support::ReadBytes(output_), copy_bytes_);
                EXPECT_EQ(outcome.window.captions, clean.window.captions);
                ++completed;
                continue;
            }
            EXPECT_EQ(NamesIn(folder_), names_before) << "a file of the copy was left behind";
            EXPECT_EQ(outcome.error->what(), fault.text);
            EXPECT_EQ(outcome.error->SystemCode(), code);
            if (call == FileCall::kRead) {
                EXPECT_EQ(outcome.error->File(), input_);
            } else if (call == FileCall::kWrite) {
                EXPECT_EQ(outcome.error->File(), output_);
            }
            const std::optional<std::string> left = test_support::ReadBytes(output_);
            if (left != older_copy_) ++older_copies_lost;
            EXPECT_EQ(left, older_copy_);
            // The caption shows the progress of the input's bytes that the system took, and
            // keeps it.
            const std::size_t copied = BytesWrittenAt(calls, failing);
            const std::vector<std::string>& captions = outcome.window.captions;
            ASSERT_EQ(captions.size(), std::min(copied / step, progress.size()));
            EXPECT_TRUE(std::equal(captions.begin(), captions.end(), progress.begin()));
            ++ended_with_error;
        }
    }
    std::cout << "[ figures  ] file operations in one run " << what << ": " << calls.size()
              << "; failures injected: " << injected << " ("
              << std::size(test_support::kInjectedFaults)
              << " errors at each operation); runs ended with the error's text: "
              << ended_with_error
              << "; runs completed (on a \"not found\" lookup, a lock, the folder's path, a "
                 "read-ahead hint, or a failure after the copy was put in place): "
              << completed << "; inputs changed: " << inputs_changed
              << "; older copies lost or free names taken: " << older_copies_lost
              << "; files left open: " << files_left_open << "\n";
}

struct HeldBackCase {
    std::string_view what;
    std::string input;
};

std::uint32_t DiskFull() {
    return platform::file_faults::SystemErrorCode(platform::file_faults::SystemError::kDiskFull);
}

// `text` repeated `times` times.
std::string Repeated(std::string_view text, std::size_t times) {
    std::string out;
    for (std::size_t i = 0; i < times; ++i) out += text;
    return out;
}

// Texts whose encoding is still undecided when they end: the converter holds their last bytes
// until the end, and the write of those bytes fails.
TEST_F(ConversionFaultTest, AFailedLastWriteShowsNoProgressPastTheCopy) {
    const HeldBackCase cases[] = {
        {"ASCII, then UTF-8 in the last 30 KB",
         std::string(360'000, 'a') + Repeated("Příliš žluťoučký kůň. ", 1'000)},
        {"1,000 bytes of Windows-1250 that start with \"č\"",
         test_support::SampleBytes(1000, 0xE8)},
    };
    for (const HeldBackCase& row : cases) {
        SCOPED_TRACE(row.what);
        const Outcome clean = Run(row.input, 0, 0);
        ASSERT_FALSE(clean.error) << clean.error->what();
        const std::string copy = test_support::ReadBytes(output_).value_or("");
        ASSERT_FALSE(clean.window.captions.empty());
        EXPECT_EQ(clean.window.captions.back(), "Holovar (100%)");
        const auto last_write =
            std::find_if(clean.calls.rbegin(), clean.calls.rend(),
                         [](const FileCallRecord& c) { return c.call == FileCall::kWrite; });
        ASSERT_NE(last_write, clean.calls.rend());
        const auto failing = static_cast<std::size_t>(clean.calls.rend() - last_write);

        const Outcome failed = Run(row.input, failing, DiskFull());
        ASSERT_TRUE(failed.error);
        EXPECT_STREQ(failed.error->what(), "Disk full");
        // The bytes that the system took before the failure, which the copy's name never shows:
        // it keeps the older copy.
        const std::size_t held = BytesWrittenAt(clean.calls, failing);
        ASSERT_LT(held, copy.size());
        EXPECT_EQ(test_support::ReadBytes(output_), kOlderCopy);
        // The bytes the system took are the input's first, one for one.
        ASSERT_EQ(copy.substr(0, held), row.input.substr(0, held));
        const auto steps = static_cast<std::size_t>(held / ProgressStepFor(row.input.size()));
        ASSERT_EQ(failed.window.captions.size(), steps);
        EXPECT_TRUE(std::equal(failed.window.captions.begin(), failed.window.captions.end(),
                               clean.window.captions.begin()));
        EXPECT_EQ(std::count(failed.window.captions.begin(), failed.window.captions.end(),
                             "Holovar (100%)"),
                  0);
    }
}

// UTF-8 whose copy is shorter than it, a third of it or nearly all of it: the copy's bytes wait
// for a whole buffer of them, and a failed write of them shows no progress past what the copy's
// written bytes hold of the input (three of its bytes for each of the copy's at the most).
TEST_F(ConversionFaultTest, AFailedWriteOfAShorterCopyShowsNoProgressPastIt) {
    const HeldBackCase cases[] = {
        {"decomposed letters, e and an acute", Repeated("e\xCC\x81", 1'000'000)},
        {"Czech in UTF-8",
         Repeated("P\xC5\x99\xC3\xADli\xC5\xA1 \xC5\xBElu\xC5\xA5ou\xC4\x8Dk\xC3\xBD "
                  "k\xC5\xAF\xC5\x88. ",
                  40'000)},
    };
    for (const HeldBackCase& row : cases) {
        SCOPED_TRACE(row.what);
        const Outcome clean = Run(row.input, 0, 0);
        ASSERT_FALSE(clean.error) << clean.error->what();
        ASSERT_EQ(clean.window.captions.size(), 20u);
        std::size_t writes = 0;
        for (std::size_t failing = 1; failing <= clean.calls.size(); ++failing) {
            if (clean.calls[failing - 1].call != FileCall::kWrite) continue;
            ++writes;
            const Outcome failed = Run(row.input, failing, DiskFull());
            ASSERT_TRUE(failed.error);
            const std::size_t held = BytesWrittenAt(clean.calls, failing);
            const std::uint64_t step = ProgressStepFor(row.input.size());
            EXPECT_LE(failed.window.captions.size(), 3 * held / step) << "write " << writes;
            EXPECT_TRUE(std::equal(failed.window.captions.begin(), failed.window.captions.end(),
                                   clean.window.captions.begin()));
        }
        EXPECT_GT(writes, 2u);
    }
}

}  // namespace
}  // namespace holovar
