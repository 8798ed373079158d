// holovar-cli as a filter on real pipes: byte for byte; a standard output that fails, or whose
// reader goes away before the start or after a byte, as head -c 1 does; and a terminal on
// standard input with no file.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "tests/support/cp1250.h"
#include "tests/support/run_program.h"
#include "tests/support/same_bytes.h"
#include "tests/support/temp_folder.h"

namespace holovar {
namespace {

using test_support::InputKind;
using test_support::OutputKind;
using test_support::ReadBytes;
using test_support::TempFolder;
using test_support::WriteBytes;
using testing::AllOf;
using testing::EndsWith;
using testing::StartsWith;
using namespace std::string_view_literals;

// "Žluťoučký kůň" in Windows-1250, and the same without accents.
constexpr std::string_view kCzech = "\x8Elu\x9Dou\xE8k\xFD k\xF9\xF2\r\n";
constexpr std::string_view kPlain = "Zlutoucky kun\r\n";

// `text` `count` times over after `mark`.
std::string Repeated(std::string_view mark, std::string_view text, std::size_t count = 50000) {
    std::string bytes(mark);
    bytes.reserve(mark.size() + text.size() * count);
    for (std::size_t done = 0; done < count; ++done) bytes += text;
    return bytes;
}

struct PipeCase {
    std::string_view what;
    std::string_view mark;  // once at the start, of the input and of its copy
    std::string_view text;  // then many times over
    std::string_view copy;  // the text's copy
};

// Line ends of both kinds, the byte that ends a file in text mode (1A) and a zero, which a
// filter keeps as they are, in each encoding.
const PipeCase kPipeCases[] = {
    {"Windows-1250", "", "\x8Elu\x9Dou\xE8k\xFD\r\nk\xF9\xF2\n\x1A\0;"sv,
     "Zlutoucky\r\nkun\n\x1A\0;"sv},
    {"UTF-8", "",
     "\xC4\x8D"
     "aj\r\n\x1A\0\xC5\x81\n"sv,
     "caj\r\n\x1A\0\xC5\x81\n"sv},
    {"UTF-16LE", "\xFF\xFE", "\x0D\x01\r\0\n\0\x1A\0\0\0"sv, "c\0\r\0\n\0\x1A\0\0\0"sv},
};

// holovar-cli as a filter in `folder` of `input` through a pipe, its standard output the file
// stdout in `streams`, its standard error read by the test.
test_support::ProgramRun FilterOf(const TempFolder& folder, const TempFolder& streams,
                                  std::string input) {
    test_support::ProgramRun run{HOLOVAR_CLI_PROGRAM, {}, folder.Path(), streams.PathOf("stdout")};
    run.input_kind = InputKind::kPipe;
    run.piped_input = std::move(input);
    run.error_kind = OutputKind::kPipe;
    return run;
}

TEST(HolovarCli, FiltersAPipeByteForByte) {
    for (const PipeCase& row : kPipeCases) {
        SCOPED_TRACE(row.what);
        TempFolder folder;
        TempFolder streams;
        const test_support::ProgramRun run =
            FilterOf(folder, streams, Repeated(row.mark, row.text));

        const test_support::ProgramEnd end = test_support::RunToEnd(run);

        EXPECT_EQ(end.status, 0);
        EXPECT_EQ(end.error, "");
        EXPECT_PRED_FORMAT2(test_support::SameBytes, ReadBytes(run.output_file),
                            Repeated(row.mark, row.copy));
    }
}

struct FailingOutputCase {
    std::string_view what;
    OutputKind output_kind;
};

const FailingOutputCase kFailingOutputCases[] = {
    {"a file that cannot be written", OutputKind::kReadOnlyFile},
    {"a full device", OutputKind::kFullDevice},
    {"closed", OutputKind::kClosed},
};

TEST(HolovarCli, AFilterWhoseStandardOutputFailsEndsWithStatusOneAndAMessage) {
    for (const FailingOutputCase& row : kFailingOutputCases) {
        SCOPED_TRACE(row.what);
        TempFolder folder;
        TempFolder streams;
        test_support::ProgramRun run = FilterOf(folder, streams, Repeated("", kCzech));
        run.output_kind = row.output_kind;

        const test_support::ProgramEnd end = test_support::RunToEnd(run);

        EXPECT_EQ(end.status, 1);
        const std::string& error = end.error;
        EXPECT_THAT(error, AllOf(StartsWith("holovar-cli: standard output: "), EndsWith(".\n")));
        EXPECT_EQ(error.find('\n'), error.size() - 1) << error;
        if (row.output_kind == OutputKind::kReadOnlyFile) {
            EXPECT_EQ(ReadBytes(run.output_file), "");
        }
        EXPECT_EQ(folder.Names(), std::set<std::string>()) << "a file left in the folder";
    }
}

// How the reader of standard output goes away.
enum class Reader {
    kBeforeTheStart,     // whatever the program would write there first ends it
    kAfterItsFirstByte,  // as head -c 1 does, of a copy far larger than a pipe holds
};

// What the program reads on standard input.
enum class Input {
    kNothing,
    kCzechPipe,  // kCzech through a pipe
    kBigFile,    // big.txt, opened as a file
};

struct LeftPipeCase {
    std::string_view what;
    std::vector<std::string> arguments;
    Reader reader;
    Input input;
    std::vector<std::string_view> copies;  // made whole before the end, each holding kPlain
};

// Standard output a pipe whose reader goes away: whatever the program would write there next,
// the copy or a message, it stops at once, as tr does, and says nothing. The copies into files
// made before are whole, and the files after them are not begun.
const LeftPipeCase kLeftPipeCases[] = {
    {"a filter", {}, Reader::kBeforeTheStart, Input::kCzechPipe, {}},
    {"a file's copy to standard output",
     {"-o", "-", "dopis.txt"},
     Reader::kBeforeTheStart,
     Input::kNothing,
     {}},
    {"the completion messages",
     {"dopis.txt", "kniha.txt"},
     Reader::kBeforeTheStart,
     Input::kNothing,
     {"dopis2.txt"}},
    {"the message of standard input's copy into a file",
     {"-o", "prosty.txt"},
     Reader::kBeforeTheStart,
     Input::kCzechPipe,
     {"prosty.txt"}},
    {"standard input's copy among files",
     {"dopis.txt", "-", "kniha.txt"},
     Reader::kBeforeTheStart,
     Input::kCzechPipe,
     {"dopis2.txt"}},
    {"the help", {"--help"}, Reader::kBeforeTheStart, Input::kNothing, {}},
    {"a filter, after a byte", {}, Reader::kAfterItsFirstByte, Input::kBigFile, {}},
    {"a file's copy to standard output, after a byte",
     {"-o", "-", "big.txt"},
     Reader::kAfterItsFirstByte,
     Input::kNothing,
     {}},
    {"standard input's copy among files, after a byte",
     {"kniha.txt", "-", "dopis.txt"},
     Reader::kAfterItsFirstByte,
     Input::kBigFile,
     {"kniha2.txt"}},
};

TEST(HolovarCli, StopsQuietlyWhenTheReaderOfStandardOutputHasGone) {
    // 16 MiB of Czech, whose copy starts with "P".
    const std::string line = Cp1250(u"Příliš žluťoučký kůň úpěl ďábelské ódy, Ďáblice a Ňuf.\r\n");
    const std::string big = Repeated("", line, 16 * 1024 * 1024 / line.size());
    for (const LeftPipeCase& row : kLeftPipeCases) {
        SCOPED_TRACE(row.what);
        TempFolder folder;
        for (const std::string_view input : {"dopis.txt", "kniha.txt"}) {
            WriteBytes(folder.PathOf(input), kCzech);
        }
        WriteBytes(folder.PathOf("big.txt"), big);
        TempFolder streams;
        test_support::ProgramRun run{HOLOVAR_CLI_PROGRAM, row.arguments, folder.Path(),
                                     streams.PathOf("stdout"), streams.PathOf("stderr")};
        if (row.input == Input::kCzechPipe) {
            run.input_kind = InputKind::kPipe;
            run.piped_input = kCzech;
        } else if (row.input == Input::kBigFile) {
            run.input_file = folder.PathOf("big.txt");
        }
        if (row.reader == Reader::kBeforeTheStart) {
            run.output_kind = OutputKind::kPipeWithoutReader;
        } else {
            run.output_kind = OutputKind::kPipe;
            run.output_read_limit = 1;
        }

        const test_support::ProgramEnd end = test_support::RunToEnd(run);

        // 141: SIGPIPE's end as a shell reports it; on Windows the same exit code.
        EXPECT_EQ(end.status, 141);
        EXPECT_EQ(end.output, row.reader == Reader::kBeforeTheStart ? "" : "P")
            << "what the reader took of the copy";
        EXPECT_EQ(ReadBytes(run.error_file), "");
        std::set<std::string> expected = {"big.txt", "dopis.txt", "kniha.txt"};
        for (const std::string_view copy : row.copies) {
            EXPECT_EQ(ReadBytes(folder.PathOf(copy)), kPlain) << copy;
            expected.emplace(copy);
        }
        EXPECT_EQ(folder.Names(), expected) << "the files in the folder";
    }
}

TEST(HolovarCli, WithNoFileAndATerminalOnStandardInputIsAUsageError) {
    TempFolder folder;
    TempFolder streams;
    test_support::ProgramRun run{
        HOLOVAR_CLI_PROGRAM, {}, folder.Path(), streams.PathOf("stdout"), streams.PathOf("stderr")};
    run.input_kind = InputKind::kTerminal;

    EXPECT_EQ(test_support::RunProgram(run), 2);
    EXPECT_EQ(ReadBytes(run.error_file),
              "holovar-cli: no file named\nTry 'holovar-cli --help' for more information.\n");
    EXPECT_EQ(ReadBytes(run.output_file), "");
}

}  // namespace
}  // namespace holovar
