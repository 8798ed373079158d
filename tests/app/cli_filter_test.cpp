// holovar-cli as a filter on real pipes: byte for byte; a standard output that fails, or whose
// reader has gone; and a terminal on standard input with no file.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "tests/support/run_program.h"
#include "tests/support/temp_folder.h"

namespace holovar {
namespace {

using test_support::ReadBytes;
using test_support::TempFolder;
using test_support::WriteBytes;
using namespace std::string_view_literals;

// "Žluťoučký kůň" in Windows-1250, and the same without accents.
constexpr std::string_view kCzech = "\x8Elu\x9Dou\xE8k\xFD k\xF9\xF2\r\n";
constexpr std::string_view kPlain = "Zlutoucky kun\r\n";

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

std::string Repeated(std::string_view mark, std::string_view text) {
    std::string bytes(mark);
    for (int count = 0; count < 50000; ++count) bytes += text;
    return bytes;
}

TEST(HolovarCli, FiltersAPipeByteForByte) {
    for (const PipeCase& row : kPipeCases) {
        SCOPED_TRACE(row.what);
        TempFolder folder;
        TempFolder streams;
        test_support::ProgramRun run{HOLOVAR_CLI_PROGRAM,
                                     {},
                                     folder.Path(),
                                     streams.PathOf("stdout"),
                                     streams.PathOf("stderr")};
        run.input_kind = test_support::InputKind::kPipe;
        run.piped_input = Repeated(row.mark, row.text);

        EXPECT_EQ(test_support::RunProgram(run), 0);
        EXPECT_EQ(ReadBytes(run.error_file), "");
        EXPECT_TRUE(ReadBytes(run.output_file) == Repeated(row.mark, row.copy));
    }
}

struct FailingOutputCase {
    std::string_view what;
    test_support::OutputKind output_kind;
};

TEST(HolovarCli, AFilterWhoseStandardOutputFailsEndsWithStatusOneAndAMessage) {
    const FailingOutputCase cases[] = {
        {"a file that cannot be written", test_support::OutputKind::kReadOnlyFile},
    };
    for (const FailingOutputCase& row : cases) {
        SCOPED_TRACE(row.what);
        TempFolder folder;
        TempFolder streams;
        test_support::ProgramRun run{HOLOVAR_CLI_PROGRAM,
                                     {},
                                     folder.Path(),
                                     streams.PathOf("stdout"),
                                     streams.PathOf("stderr")};
        run.output_kind = row.output_kind;
        run.input_kind = test_support::InputKind::kPipe;
        run.piped_input = Repeated("", kCzech);

        EXPECT_EQ(test_support::RunProgram(run), 1);
        const std::string error = ReadBytes(run.error_file).value_or("");
        EXPECT_TRUE(error.starts_with("holovar-cli: standard output: ")) << error;
        EXPECT_TRUE(error.ends_with(".\n")) << error;
        EXPECT_EQ(error.find('\n'), error.size() - 1) << error;
        EXPECT_EQ(ReadBytes(run.output_file), "");
        EXPECT_TRUE(folder.Names().empty()) << "a file left in the folder";
    }
}

struct LeftPipeCase {
    std::string_view what;
    std::vector<std::string> arguments;
    bool piped_input;
    std::vector<std::string_view> copies;  // made whole before the end, each holding kPlain
};

// Standard output a pipe whose reader has gone: whatever the program would write there next,
// the copy or a message, it stops at once, as tr does, and says nothing. The copies into files
// made before are whole, and the files after them are not begun.
const LeftPipeCase kLeftPipeCases[] = {
    {"a filter", {}, true, {}},
    {"a file's copy to standard output", {"-o", "-", "dopis.txt"}, false, {}},
    {"the completion messages", {"dopis.txt", "kniha.txt"}, false, {"dopis2.txt"}},
    {"the message of standard input's copy into a file",
     {"-o", "prosty.txt"},
     true,
     {"prosty.txt"}},
    {"standard input's copy among files", {"dopis.txt", "-", "kniha.txt"}, true, {"dopis2.txt"}},
    {"the help", {"--help"}, false, {}},
};

TEST(HolovarCli, StopsQuietlyWhenTheReaderOfStandardOutputHasGone) {
    for (const LeftPipeCase& row : kLeftPipeCases) {
        SCOPED_TRACE(row.what);
        TempFolder folder;
        for (const std::string_view input : {"dopis.txt", "kniha.txt"}) {
            WriteBytes(folder.PathOf(input), kCzech);
        }
        TempFolder streams;
        test_support::ProgramRun run{HOLOVAR_CLI_PROGRAM, row.arguments, folder.Path(),
                                     streams.PathOf("stdout"), streams.PathOf("stderr")};
        if (row.piped_input) {
            run.input_kind = test_support::InputKind::kPipe;
            run.piped_input = kCzech;
        }
        run.output_kind = test_support::OutputKind::kPipeWithoutReader;

        // 141: SIGPIPE's end as a shell reports it; on Windows the same exit code.
        EXPECT_EQ(test_support::RunProgram(run), 141);
        EXPECT_EQ(ReadBytes(run.error_file), "");
        std::set<std::string> expected = {"dopis.txt", "kniha.txt"};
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
    run.input_kind = test_support::InputKind::kTerminal;

    EXPECT_EQ(test_support::RunProgram(run), 2);
    EXPECT_EQ(ReadBytes(run.error_file),
              "holovar-cli: no file named\nTry 'holovar-cli --help' for more information.\n");
    EXPECT_EQ(ReadBytes(run.output_file), "");
}

}  // namespace
}  // namespace holovar
