// The run into a copy of a given name and into a stream: the copy's bytes, what the run says
// it did, and a copy that would be its own input refused.
#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "conversion/conversion_run.h"
#include "platform/byte_file.h"
#include "platform/io_error.h"
#include "tests/conversion/recording_window.h"
#include "tests/support/temp_folder.h"

namespace holovar {
namespace {

using test_support::FileSystemPath;
using test_support::ReadBytes;
using test_support::RecordingWindow;
using test_support::TempFolder;
using test_support::WriteBytes;

// "Łódź Ľubomír, čaj" in UTF-8, and its copies with each letter set.
constexpr std::string_view kNames =
    "\xC5\x81\xC3\xB3"
    "d\xC5\xBA \xC4\xBDubom\xC3\xADr, \xC4\x8D"
    "aj\n";
// All six accented letters of kNames are replaced here: Ł, ó, ź, Ľ, í and č.
constexpr std::string_view kCentralEuropeanCopy = "Lodz Lubomir, caj\n";
// Three letters change, ó, í and č; Ł, ź and Ľ stay as two-byte UTF-8. The same input thus tells
// the two letter sets apart by bytes and by count.
constexpr std::string_view kCzechCopy =
    "\xC5\x81o"
    "d\xC5\xBA \xC4\xBDubomir, caj\n";

struct NamedCopyCase {
    RunSettings settings;
    std::string_view copy;
    // The path stays "" in the rows because the folder is made anew for each row; the test
    // compares copy_path with that folder's own path instead.
    RunResult result;  // but its path
};

// The first two rows leave the encoding to be found from the bytes, so the reason is kValidUtf8;
// the third names it, so the reason is kNamed. The third row also turns the last setting off and
// expects a count of 0, though its copy has the same bytes as the first row's.
const NamedCopyCase kNamedCopyCases[] = {
    {{TextEncoding::kAuto, LetterSet::kCentralEuropean, true},
     kCentralEuropeanCopy,
     {"", TextEncoding::kUtf8, EncodingReason::kValidUtf8, 6}},
    {{TextEncoding::kAuto, LetterSet::kCzech, true},
     kCzechCopy,
     {"", TextEncoding::kUtf8, EncodingReason::kValidUtf8, 3}},
    {{TextEncoding::kUtf8, LetterSet::kCentralEuropean, false},
     kCentralEuropeanCopy,
     {"", TextEncoding::kUtf8, EncodingReason::kNamed, 0}},
};

TEST(NamedCopy, IsWrittenUnderItsNameAndTheRunSaysWhatItDid) {
    for (const NamedCopyCase& row : kNamedCopyCases) {
        SCOPED_TRACE(row.copy);
        TempFolder folder;
        const std::string input = folder.PathOf("adresy.txt");
        WriteBytes(input, kNames);
        RecordingWindow window;
        RunBuffers buffers;

        const RunResult result =
            ConversionRun(input, folder.PathOf("prosty.txt"), row.settings, window, buffers);

        EXPECT_EQ(result.copy_path, folder.PathOf("prosty.txt"));
        EXPECT_EQ(result.encoding, row.result.encoding);
        EXPECT_EQ(result.reason, row.result.reason);
        EXPECT_EQ(result.letters_changed, row.result.letters_changed);
        EXPECT_EQ(ReadBytes(folder.PathOf("prosty.txt")), row.copy);
        EXPECT_EQ(ReadBytes(input), kNames);
        // "adresy2.txt" is what OutputPathFor would make of this input. A given name has to
        // replace that rule, not add a second copy beside it.
        EXPECT_FALSE(ReadBytes(folder.PathOf("adresy2.txt")).has_value()) << "a copy by the rule";
    }
}

TEST(NamedCopy, ThatIsTheInputIsRefusedAndTheInputKept) {
    TempFolder folder;
    const std::string input = folder.PathOf("adresy.txt");
    WriteBytes(input, kNames);
    // A hard link is a second name of the same file, so comparing the two paths as text would not
    // show that the copy is the input.
    std::filesystem::create_hard_link(FileSystemPath(input),
                                      FileSystemPath(folder.PathOf("odkaz.txt")));
    for (const std::string_view copy : {"adresy.txt", "odkaz.txt"}) {
        SCOPED_TRACE(copy);
        RecordingWindow window;
        RunBuffers buffers;
        try {
            ConversionRun(input, folder.PathOf(copy), RunSettings{}, window, buffers);
            // Reached only when nothing was thrown. The failure does not end the test, so the
            // input's bytes are still checked below and the other name is still tried.
            ADD_FAILURE() << "the run wrote over its input";
        } catch (const platform::IoError& error) {
            EXPECT_EQ(std::string(error.what()), kOutputIsInputText);
        }
        // The error alone does not prove the input whole: a run that opened the copy's name for
        // writing before it refused could already have emptied the file.
        EXPECT_EQ(ReadBytes(input), kNames);
    }
}

// The bytes a stream took.
class CollectingSink final : public platform::ByteSink {
  public:
    // Pieces are joined in the order they come, so the test does not depend on how the run divides
    // its output into writes.
    void Write(std::span<const std::uint8_t> bytes) override {
        bytes_.append(reinterpret_cast<const char*>(bytes.data()), bytes.size());
    }
    const std::string& Bytes() const { return bytes_; }

  private:
    std::string bytes_;
};

TEST(StreamCopy, HoldsTheBytesOfTheFilesCopyWithItsProgress) {
    TempFolder folder;
    std::string text;
    // A line of kNames is 24 bytes, so the input has 20000 * 24 = 480000 bytes.
    for (int line = 0; line < 20000; ++line) text += kNames;
    const std::string input = folder.PathOf("adresy.txt");
    WriteBytes(input, text);
    const RunSettings settings{TextEncoding::kAuto, LetterSet::kCentralEuropean, true};
    RecordingWindow file_window;
    // One set of buffers for both runs, as holovar-cli keeps them from file to file.
    RunBuffers buffers;
    // The run into a file comes first and serves as the model: its copy and its captions are what
    // the stream run is compared with.
    ConversionRun(input, folder.PathOf("prosty.txt"), settings, file_window, buffers);
    const std::uint64_t size = InputByteCount(input);
    platform::ByteReader reader(input);
    CollectingSink sink;
    RecordingWindow window;

    const RunResult result = FilterRun(reader, size, sink, settings, window, buffers);
    reader.Close();

    EXPECT_EQ(ReadBytes(folder.PathOf("prosty.txt")), sink.Bytes());
    // A stream has no name to report, so the path is empty.
    EXPECT_EQ(result.copy_path, "");
    EXPECT_EQ(result.letters_changed, 20000u * 6u);
    // The whole sequence is compared, not just its end, so the stream run has to report the same
    // steps in the same order.
    EXPECT_EQ(window.captions, file_window.captions);
    // Two runs that both stopped reporting early would still have equal captions; this pins the
    // last one to the end of the input.
    EXPECT_EQ(window.captions.back(), "Holovar (100%)");
}

}  // namespace
}  // namespace holovar
