// The conversion run on real files: the copy's bytes, the progress captions, the pending events
// between chunks, the copy's name, and the failures that leave the input as it was.
#include "conversion/conversion_run.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "conversion/unaccent_bytes.h"
#include "platform/byte_file.h"
#include "platform/io_error.h"
#include "tests/conversion/run_samples.h"
#include "tests/support/file_modes.h"
#include "tests/support/open_files.h"
#include "tests/support/temp_folder.h"
#include "tests/support/unprivileged_scope.h"

namespace holovar {
namespace {

namespace fs = std::filesystem;
using test_support::CopyBeside;
using test_support::FileSystemPath;
using test_support::ReadBytes;
using test_support::RecordingWindow;
using test_support::TempFolder;
using test_support::WriteBytes;

// "Příliš žluťoučký kůň úpěl ďábelské ódy." in Windows-1250, and the same without accents.
constexpr std::string_view kCzech =
    "P\xF8\xEDli\x9A \x9Elu\x9Dou\xE8k\xFD k\xF9\xF2 \xFAp\xECl \xEF\xE1"
    "belsk\xE9 \xF3"
    "dy.\r\n";
// One byte stands for each letter here and in kCzech, so both are 41 bytes long. Cut to the same
// size by Repeated, they still match letter for letter, which lets a test expect Repeated(kPlain,
// n) from an input of Repeated(kCzech, n).
constexpr std::string_view kPlain = "Prilis zlutoucky kun upel dabelske ody.\r\n";

// `text` repeated and cut to `size` bytes.
std::string Repeated(std::string_view text, std::size_t size) {
    // Whole texts are added until the size is reached or passed, then the surplus is cut: 48 bytes
    // of the 41-byte kCzech are two texts, 82 bytes, cut back to one text and 7 bytes. An empty
    // `text` would never end this loop unless `size` is 0.
    std::string out;
    while (out.size() < size) out += text;
    out.resize(size);
    return out;
}

// GoogleTest builds a new fixture for each test, so the folder and the window start fresh there.
// Within one test window_ keeps adding to its records, which is why loops that compare captions or
// counts make a window of their own.
class ConversionRunTest : public ::testing::Test {
  protected:
    // Converts `input` and checks that the input's bytes are as they were, whether the run
    // succeeded or not, and that a run that succeeded names the copy beside the input. Gives
    // the I/O error's text when the run failed.
    std::optional<std::string> Run(const std::string& input, RecordingWindow& window) {
        // Held as an optional so that an input that does not exist can be compared too: it must
        // have no bytes before the run and none after it.
        const std::optional<std::string> before = ReadBytes(input);
        std::optional<std::string> error;
        try {
            // A failing run throws out of this line before the comparison. Only IoError is caught;
            // any other exception leaves Run and fails the test.
            EXPECT_EQ(CopyBeside(input, window), OutputPathFor(input));
        } catch (const platform::IoError& failure) {
            error = failure.what();
        }
        EXPECT_EQ(ReadBytes(input), before) << "the input " << input << " changed";
        return error;
    }

    std::optional<std::string> Run(const std::string& input) { return Run(input, window_); }

    // Writes `bytes` to a new input file and converts it.
    void Convert(std::string_view bytes, const std::string& input) {
        WriteBytes(input, bytes);
        // A failed ASSERT returns from Convert only, not from the test that called it, so the
        // caller's own checks still run after it.
        ASSERT_EQ(Run(input), std::nullopt);
    }

    TempFolder folder_;
    RecordingWindow window_;
};

TEST_F(ConversionRunTest, WritesTheUnaccentedCopyBesideTheInputAndNamesIt) {
    const std::string input = folder_.PathOf("dopis.txt");
    WriteBytes(input, kCzech);
    // CopyBeside is called directly, with the name spelt out. Run would compare the name with
    // OutputPathFor, and so could not show a mistake in OutputPathFor itself.
    EXPECT_EQ(CopyBeside(input, window_), folder_.PathOf("dopis2.txt"));

    EXPECT_EQ(ReadBytes(folder_.PathOf("dopis2.txt")), kPlain);
    EXPECT_EQ(ReadBytes(input), kCzech);
}

struct ProgressCase {
    std::size_t size;
    std::uint64_t step;
    std::vector<int> percentages;  // of the progress captions in turn, one per step
};

// The step is a twentieth of the size with the fraction dropped. For 48 bytes that is 2, not 2.4,
// so there are 24 updates instead of 20; for 1019 bytes it is 50, with 20 updates, and the last
// shows 1000 / 1019, or 98%.
const ProgressCase kProgressCases[] = {
    // 12.5, 37.5, 62.5 and 87.5 go to their even neighbours.
    {48, 2, {4,  8,  12, 17, 21, 25, 29, 33, 38, 42, 46, 50,
             54, 58, 62, 67, 71, 75, 79, 83, 88, 92, 96, 100}},
    {1000, 50, {5, 10, 15, 20, 25, 30, 35, 40, 45, 50, 55, 60, 65, 70, 75, 80, 85, 90, 95, 100}},
    // The last update comes at 1000 bytes: 100% is never shown.
    {1019, 50, {5, 10, 15, 20, 25, 29, 34, 39, 44, 49, 54, 59, 64, 69, 74, 79, 83, 88, 93, 98}},
};

TEST_F(ConversionRunTest, ShowsTheProgressAtEveryMultipleOfTheStep) {
    for (const ProgressCase& row : kProgressCases) {
        SCOPED_TRACE(::testing::Message() << row.size << "-byte input");
        const std::string input = folder_.PathOf("input" + std::to_string(row.size) + ".txt");
        WriteBytes(input, Repeated(kCzech, row.size));
        RecordingWindow window;
        ASSERT_EQ(Run(input, window), std::nullopt);

        std::vector<std::string> captions;
        std::vector<std::uint64_t> counts;
        // The first update comes after one whole step, hence i + 1: no caption is expected at 0
        // bytes.
        for (std::size_t i = 0; i < row.percentages.size(); ++i) {
            captions.push_back("Holovar (" + std::to_string(row.percentages[i]) + "%)");
            counts.push_back(row.step * (i + 1));
        }
        // The whole lists are compared, so a caption too many, one missing or one out of order
        // fails as well as a wrong figure.
        EXPECT_EQ(window.captions, captions);
        std::vector<std::uint64_t> shown_counts;
        for (const RecordingWindow::Progress& progress : window.progress) {
            shown_counts.push_back(progress.done);
            // Events were handled between the bytes of each step.
            EXPECT_GE(progress.events_before, progress.done / row.step);
        }
        EXPECT_EQ(shown_counts, counts);
        EXPECT_EQ(ReadBytes(folder_.PathOf("input" + std::to_string(row.size) + "2.txt")),
                  Repeated(kPlain, row.size));
    }
}

TEST_F(ConversionRunTest, HandlesPendingEventsThroughoutTheRun) {
    // Many buffers, steps of several chunks, and a last chunk that is not full.
    const std::size_t size = 60 * kRunChunkSize + 1234;
    const std::string input = folder_.PathOf("dlouhy.txt");
    WriteBytes(input, Repeated(kCzech, size));
    ASSERT_EQ(Run(input), std::nullopt);

    EXPECT_EQ(ReadBytes(folder_.PathOf("dlouhy2.txt")), Repeated(kPlain, size));
    // The remainder of a division by 20 is at most 19. This size makes the step larger than that,
    // so the remainder never adds an update and there are exactly 20.
    ASSERT_EQ(window_.progress.size(), 20u);
    std::size_t events_until_now = 0;
    for (const RecordingWindow::Progress& progress : window_.progress) {
        // Strictly greater, and starting from 0: each update, the first included, needs at least
        // one new handling of events since the update before it.
        EXPECT_GT(progress.events_before, events_until_now)
            << "no events were handled before the progress update at " << progress.done;
        events_until_now = progress.events_before;
    }
    // Events before each chunk, and before each progress update.
    EXPECT_GE(window_.events_calls, (size + kRunChunkSize - 1) / kRunChunkSize + 20);
}

TEST_F(ConversionRunTest, AnEmptyInputGivesAnEmptyCopyAndNoProgress) {
    Convert("", folder_.PathOf("prazdny.txt"));

    // An empty copy must exist: a copy that is missing has no value, and that does not equal an
    // empty string.
    EXPECT_EQ(ReadBytes(folder_.PathOf("prazdny2.txt")), "");
    EXPECT_THAT(window_.captions, testing::IsEmpty());
}

TEST_F(ConversionRunTest, InputsUnderTwentyBytesConvertWholeWithoutProgress) {
    // A twentieth of any of these sizes rounds down to a step of 0, so there is no multiple to
    // report. Size 0 has its own test above.
    for (std::size_t size = 1; size < 20; ++size) {
        SCOPED_TRACE(::testing::Message() << size << "-byte input");
        const std::string name = "maly" + std::to_string(size);
        WriteBytes(folder_.PathOf(name + ".txt"), Repeated(kCzech, size));
        RecordingWindow window;
        ASSERT_EQ(Run(folder_.PathOf(name + ".txt"), window), std::nullopt);

        EXPECT_EQ(ReadBytes(folder_.PathOf(name + "2.txt")), Repeated(kPlain, size));
        EXPECT_GE(window.events_calls, 1u);
        EXPECT_THAT(window.captions, testing::IsEmpty());
    }
}

TEST_F(ConversionRunTest, EveryByteValueGoesThroughTheLetterTable) {
    std::string all_bytes;
    // The byte at each position has the position as its value, so the copy's byte at `value` is
    // what the run made of that byte.
    for (int value = 0; value < 256; ++value) all_bytes += static_cast<char>(value);
    Convert(all_bytes, folder_.PathOf("bajty.bin"));

    const std::optional<std::string> copy = ReadBytes(folder_.PathOf("bajty2.bin"));
    ASSERT_TRUE(copy.has_value());
    ASSERT_EQ(copy->size(), 256u);
    for (int value = 0; value < 256; ++value) {
        // The cast keeps bytes from 0x80 up comparable: where char is signed, 0xE4 would otherwise
        // be compared as -28. Since the expected value comes from UnaccentByte, this shows that
        // the run applies the table, not that the table is right.
        EXPECT_EQ(static_cast<std::uint8_t>((*copy)[static_cast<std::size_t>(value)]),
                  UnaccentByte(static_cast<std::uint8_t>(value)))
            << "byte 0x" << std::hex << value;
    }
    // Line ends, a Czech letter, and a letter of another language, spelt out.
    EXPECT_EQ(copy->substr(0x0A, 4), "\x0A\x0B\x0C\x0D");
    EXPECT_EQ((*copy)[0x8A], 'S');
    EXPECT_EQ((*copy)[0xE4], '\xE4');
}

struct ExistingCopyCase {
    std::string_view what;
    std::string older_copy;
    std::string input;
};

TEST_F(ConversionRunTest, ReplacesAnExistingCopyWhateverItsLength) {
    // A longer older copy would show a tail left behind the new bytes, and the second row's input
    // runs 17 bytes past a buffer. The empty input must still clear away the old content.
    const ExistingCopyCase cases[] = {
        {"longer", Repeated("stary obsah ", 3 * platform::kByteFileBufferSize),
         std::string(kCzech)},
        {"shorter", "stary", Repeated(kCzech, platform::kByteFileBufferSize + 17)},
        {"as long", std::string(kCzech.size(), 'x'), std::string(kCzech)},
        {"of an empty input", "stary obsah", ""},
    };
    for (const ExistingCopyCase& row : cases) {
        SCOPED_TRACE(row.what);
        // The older copy is written anew for each row, before the run, because the row before left
        // its own copy under this name.
        WriteBytes(folder_.PathOf("dopis2.txt"), row.older_copy);
        Convert(row.input, folder_.PathOf("dopis.txt"));
        EXPECT_EQ(ReadBytes(folder_.PathOf("dopis2.txt")), test_support::Unaccented(row.input));
    }
}

TEST_F(ConversionRunTest, WorksWithCzechFileNames) {
    // příliš.txt
    const std::string input = folder_.PathOf("p\xF8\xEDli\x9A.txt");
    WriteBytes(input, kCzech);
    // The literal is split because a hex escape takes in every hex digit that follows: unsplit,
    // the 2 would become part of \x9A.
    EXPECT_EQ(CopyBeside(input, window_), folder_.PathOf("p\xF8\xEDli\x9A"
                                                         "2.txt"));
    EXPECT_EQ(ReadBytes(folder_.PathOf("p\xF8\xEDli\x9A"
                                       "2.txt")),
              kPlain);
}

struct FailureCase {
    std::string_view what;
    std::string_view input;
    void (*prepare)(const TempFolder& folder);
    std::string_view error;
};

const FailureCase kFailureCases[] = {
    {"missing input", "chybi.txt", [](const TempFolder&) {}, "File not found"},
    {"input is a folder", "slozka.txt",
     [](const TempFolder& folder) {
         fs::create_directory(FileSystemPath(folder.PathOf("slozka.txt")));
     },
     "Is a directory"},
    {"output path taken by a folder", "dopis.txt",
     [](const TempFolder& folder) {
         WriteBytes(folder.PathOf("dopis.txt"), kCzech);
         fs::create_directory(FileSystemPath(folder.PathOf("dopis2.txt")));
     },
     "Is a directory"},
    {"output is the input through a hard link", "dopis.txt",
     [](const TempFolder& folder) {
         WriteBytes(folder.PathOf("dopis.txt"), kCzech);
         // The two paths differ though they lead to one file, so comparing names cannot find this
         // case; the files themselves must be compared.
         fs::create_hard_link(FileSystemPath(folder.PathOf("dopis.txt")),
                              FileSystemPath(folder.PathOf("dopis2.txt")));
     },
     "Output file is the input file"},
};

TEST_F(ConversionRunTest, AFailingFileOperationEndsTheRunBeforeAnyByte) {
    for (const FailureCase& row : kFailureCases) {
        SCOPED_TRACE(row.what);
        // Each row has a folder of its own, since the rows reuse the same names and a folder or
        // link left by one would spoil the next.
        TempFolder folder;
        row.prepare(folder);
        RecordingWindow window;
        EXPECT_EQ(Run(folder.PathOf(row.input), window), std::string(row.error));
        // Events are handled before each chunk, so a count of 0 shows that the run failed before
        // it reached the first one.
        EXPECT_EQ(window.events_calls, 0u);
        EXPECT_THAT(window.captions, testing::IsEmpty());
    }
}

TEST_F(ConversionRunTest, AMissingInputLeavesNoCopy) {
    EXPECT_EQ(Run(folder_.PathOf("chybi.txt")), "File not found");
    EXPECT_FALSE(fs::exists(FileSystemPath(folder_.PathOf("chybi2.txt"))));
}

TEST_F(ConversionRunTest, RefusesAnOutputThatIsTheInputThroughASymbolicLink) {
    const std::string input = folder_.PathOf("dopis.txt");
    WriteBytes(input, kCzech);
    const std::string link = folder_.PathOf("dopis2.txt");
    test_support::MakeSymbolicLink(input, link);
    EXPECT_EQ(Run(input), "Output file is the input file");
    EXPECT_EQ(ReadBytes(folder_.PathOf("dopis2.txt")), kCzech);
    // The link goes first: Windows' remove_all, which knows no links, would remove its target
    // and then try the dangling link for ever.
    fs::remove(FileSystemPath(link));
}

// A folder whose write permission is taken away for the scope's lifetime.
class ReadOnlyFolder {
  public:
    explicit ReadOnlyFolder(std::string_view path) : path_(path) {
        // Takes 0755 down to 0555: the files inside can still be reached and read, but no name can
        // be added or removed.
        test_support::SetPermissions(path_, kReadable & ~fs::perms::owner_write);
    }
    // Write permission must be back before the temporary folder is cleared, as removing a file
    // needs it on the folder that holds it. A local object of this class ends before the fixture's
    // folder_.
    ~ReadOnlyFolder() { test_support::SetPermissions(path_, kReadable); }
    // With a copy, the first of the two to end would give the permission back while the other
    // still counted on it.
    ReadOnlyFolder(const ReadOnlyFolder&) = delete;
    ReadOnlyFolder& operator=(const ReadOnlyFolder&) = delete;

    // Open to every user, written only by its owner.
    static constexpr fs::perms kReadable = fs::perms::owner_all | fs::perms::group_read |
                                           fs::perms::group_exec | fs::perms::others_read |
                                           fs::perms::others_exec;

  private:
    // An owned string, because the destructor needs the path after the caller's view may have
    // ended.
    std::string path_;
};

TEST_F(ConversionRunTest, FailsWhereTheFolderTakesNoNewFiles) {
    // The outer folder is opened first: without the right to pass through it, another user could
    // not reach the folder inside.
    test_support::SetPermissions(folder_.Path(), ReadOnlyFolder::kReadable);
    const std::string folder = folder_.PathOf("jen-cteni");
    fs::create_directory(FileSystemPath(folder));
    const std::string input = folder + "/dopis.txt";
    WriteBytes(input, kCzech);

    const ReadOnlyFolder read_only(folder);
    // Declared after read_only and so destroyed before it: the permissions are restored once this
    // scope has ended.
    const test_support::UnprivilegedScope unprivileged;
    // Without this check, an input that cannot be read could give the same "File access denied"
    // and pass for a folder that takes no files.
    ASSERT_EQ(ReadBytes(input), kCzech) << "the temporary folder must be open to every user";
    // A trial file shows that the permissions really stop this user; otherwise the run would
    // succeed and the failure below would mislead.
    ASSERT_FALSE(std::ofstream(FileSystemPath(folder + "/zkouska.txt")).is_open())
        << "Folder permissions do not stop this user here: the tests must run as a user whom "
           "they stop (Wine run by root ignores them).";
    EXPECT_EQ(Run(input), "File access denied");
    EXPECT_FALSE(fs::exists(FileSystemPath(folder + "/dopis2.txt")));
}

TEST_F(ConversionRunTest, AnAbandonedRunClosesBothFilesAndLeavesTheOlderCopyAsItWas) {
    // More than a buffer was written before the failure; the copy's name held an older copy,
    // which must stay whole, and no part of the new one may be left beside it.
    const std::string input = folder_.PathOf("dlouhy.txt");
    const std::string output = folder_.PathOf("dlouhy2.txt");
    const std::size_t size = 3 * platform::kByteFileBufferSize;
    WriteBytes(input, Repeated(kCzech, size));
    // Longer than the new copy and made of other bytes, so that even a partial overwrite or a cut
    // shows in the comparison.
    const std::string older_copy(4 * platform::kByteFileBufferSize, 'x');
    WriteBytes(output, older_copy);
    constexpr std::size_t kStepsDone = 8;
    // Eight steps of a twentieth are 8 / 20 of three buffers, about 1.2 buffers. The check keeps
    // the failure past the first buffer if the sizes change.
    ASSERT_GT(kStepsDone * ProgressStepFor(size), platform::kByteFileBufferSize);
    RecordingWindow window;
    bool open_during_the_run = false;
    window.on_events = [&](std::size_t) {
        // Nothing happens until eight updates are recorded; the next handling of events then
        // fails, as a file operation in the middle of the run would.
        if (window.progress.size() != kStepsDone) return;
        // Asked before the throw, because the files are closed while the exception leaves the run.
        open_during_the_run = test_support::IsHeldOpen(input);
        throw platform::IoError("Disk full", 0);
    };
    EXPECT_EQ(Run(input, window), "Disk full");

    EXPECT_EQ(ReadBytes(output), older_copy);
    std::size_t names = 0;
    for ([[maybe_unused]] const auto& entry :
         fs::directory_iterator(FileSystemPath(folder_.Path()))) {
        ++names;
    }
    // The two names are the input and the older copy; an unfinished copy under any other name
    // would make a third.
    EXPECT_EQ(names, 2u) << "a file of the copy was left behind";
    // The system saw the input held open during the run, and neither file after it.
    EXPECT_TRUE(open_during_the_run);
    for (const std::string& path : {input, output}) {
        EXPECT_FALSE(test_support::IsHeldOpen(path)) << path << " is still open";
    }
}

TEST(InputByteCount, MeasuresTheFileOrFailsWhenItIsMissing) {
    TempFolder folder;
    // The larger size comes first, so the empty file replaces one with content; its size of 0 is a
    // valid answer, not a failure.
    for (const std::size_t size : {std::size_t{1019}, std::size_t{0}}) {
        WriteBytes(folder.PathOf("dopis.txt"), Repeated(kCzech, size));
        EXPECT_EQ(InputByteCount(folder.PathOf("dopis.txt")), size);
    }
    try {
        InputByteCount(folder.PathOf("chybi.txt"));
        ADD_FAILURE() << "a missing file was measured";
    } catch (const platform::IoError& error) {
        EXPECT_STREQ(error.what(), "File not found");
    }
}

TEST(ProgressFigures, HoldForInputsOfTwoGibibytesAndMore) {
    // The 8 is made 64 bits wide before the shift, as the result, 8,589,934,592, does not fit in
    // 32 bits.
    constexpr std::uint64_t kEightGibibytes = std::uint64_t{8} << 30;
    EXPECT_EQ(ProgressStepFor(19), 0u);
    EXPECT_EQ(ProgressStepFor(20), 1u);
    // The exact twentieth is 429,496,729.6, and the fraction is dropped.
    EXPECT_EQ(ProgressStepFor(kEightGibibytes), 429'496'729u);
    EXPECT_EQ(ProgressCaption(kEightGibibytes / 2, kEightGibibytes), "Holovar (50%)");
    // Twenty steps make 8,589,934,580 bytes, 12 short of the end, which rounds to 100%. Dropping
    // the fraction would show 99%.
    EXPECT_EQ(ProgressCaption(std::uint64_t{429'496'729} * 20, kEightGibibytes), "Holovar (100%)");
}

}  // namespace
}  // namespace holovar
