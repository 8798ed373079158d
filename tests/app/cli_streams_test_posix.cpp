// holovar-cli where its standard output or standard error cannot be written (closed, or a full
// device): the copies are made all the same, the status is 1, and the stream that still works
// says which failed, unless it carries a copy. And its errors name the file at fault: the copy's
// name, or the input.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "tests/support/run_program.h"
#include "tests/support/temp_folder.h"

namespace holovar {
namespace {

using test_support::OutputKind;
using test_support::ReadBytes;

// Each row describes one run of holovar-cli with exactly one of its two output streams broken, and
// the test below feeds the rows through one loop. The row sets up the streams and arguments, and
// RunToEnd gives back the status and what the readable stream carried. The row's texts and copies
// are then compared with that. The status is not part of the row, because a broken stream must
// give 1 in all of them.
struct StreamCase {
    std::string_view what;
    OutputKind output_kind;  // a pipe that the test reads, or one that fails
    OutputKind error_kind;   // likewise
    std::vector<std::string> arguments;
    // When true, dopis.txt is opened as standard input and the arguments name no input, so the
    // program works as a filter.
    bool dopis_on_standard_input;
    // Nothing can be collected from a stream that is closed or full, so the row expects "" on that
    // side.
    std::string_view output;
    std::string_view error;
    // Names inside the test's folder. The list is empty when the copy goes to standard output.
    std::vector<std::string_view> copies;
};

// Both ways of failing are tried, since a closed descriptor and a full device give different
// system errors but must lead to the same message. chybi.txt is not created by the test, so naming
// it gives the program an error to write to the broken standard error.
const StreamCase kStreamCases[] = {
    {"standard output closed",
     OutputKind::kClosed,
     OutputKind::kPipe,
     {"dopis.txt"},
     false,
     "",
     "holovar-cli: cannot write standard output\n",
     {"dopis2.txt"}},
    {"standard output full",
     OutputKind::kFullDevice,
     OutputKind::kPipe,
     {"dopis.txt", "kniha.txt"},
     false,
     "",
     "holovar-cli: cannot write standard output\n",
     {"dopis2.txt", "kniha2.txt"}},
    {"standard error closed, with an error to report",
     OutputKind::kPipe,
     OutputKind::kClosed,
     {"chybi.txt", "dopis.txt"},
     false,
     "Changes were saved to file dopis2.txt.\nholovar-cli: cannot write standard error\n",
     "",
     {"dopis2.txt"}},
    {"standard error full, with an error to report",
     OutputKind::kPipe,
     OutputKind::kFullDevice,
     {"chybi.txt", "dopis.txt"},
     false,
     "Changes were saved to file dopis2.txt.\nholovar-cli: cannot write standard error\n",
     "",
     {"dopis2.txt"}},
    {"standard error closed, with the lines of --verbose",
     OutputKind::kPipe,
     OutputKind::kClosed,
     {"-v", "dopis.txt", "kniha.txt"},
     false,
     "Changes were saved to file dopis2.txt.\nChanges were saved to file kniha2.txt.\n"
     "holovar-cli: cannot write standard error\n",
     "",
     {"dopis2.txt", "kniha2.txt"}},
    {"standard error full, with the lines of --verbose",
     OutputKind::kPipe,
     OutputKind::kFullDevice,
     {"--verbose", "dopis.txt", "kniha.txt"},
     false,
     "Changes were saved to file dopis2.txt.\nChanges were saved to file kniha2.txt.\n"
     "holovar-cli: cannot write standard error\n",
     "",
     {"dopis2.txt", "kniha2.txt"}},
    {"standard error full, with the line of --verbose of a filter",
     OutputKind::kPipe,
     OutputKind::kFullDevice,
     {"-v", "-o", "prosty.txt"},
     true,
     "Changes were saved to file prosty.txt.\nholovar-cli: cannot write standard error\n",
     "",
     {"prosty.txt"}},
    // Standard output that carries the copy gets nothing but the copy: the status says it.
    {"standard error full, with the line of --verbose of a filter to standard output",
     OutputKind::kPipe,
     OutputKind::kFullDevice,
     {"-v"},
     true,
     "Caj\n",
     "",
     {}},
};

TEST(HolovarCli, MakesTheCopiesAndSaysWhichStreamFailedOnTheOther) {
    for (const StreamCase& row : kStreamCases) {
        SCOPED_TRACE(row.what);
        // A new folder for each row: a dopis2.txt left from the row before would let the check of
        // the copies pass without any conversion.
        test_support::TempFolder folder;
        for (const std::string_view input : {"dopis.txt", "kniha.txt"}) {
            // The letter a is written as \x61 because a hex escape takes in every hex digit after
            // it: "\xC8aj" would be read as the single escape \xC8a.
            test_support::WriteBytes(folder.PathOf(input), "\xC8\x61j\n");  // "Čaj"
        }
        test_support::ProgramRun run{HOLOVAR_CLI_PROGRAM, row.arguments, folder.Path()};
        run.output_kind = row.output_kind;
        run.error_kind = row.error_kind;
        if (row.dopis_on_standard_input) run.input_file = folder.PathOf("dopis.txt");

        const test_support::ProgramEnd end = test_support::RunToEnd(run);

        // In the rows without chybi.txt all inputs convert, so the 1 can come only from the stream
        // that failed.
        EXPECT_EQ(end.status, 1);
        EXPECT_EQ(end.output, row.output);
        EXPECT_EQ(end.error, row.error);
        for (const std::string_view copy : row.copies) {
            EXPECT_EQ(ReadBytes(folder.PathOf(copy)), "Caj\n") << copy;
        }
    }
}

TEST(HolovarCli, AnErrorNamesTheCopyWhenTheCopysNameIsAtFault) {
    test_support::TempFolder folder;
    test_support::WriteBytes(folder.PathOf("dopis.txt"), "\xC8\x61j\n");
    // A folder already has the name that the copy of dopis.txt would get, so the input can be read
    // but its copy cannot be written.
    std::filesystem::create_directory(folder.PathOf("dopis2.txt"));
    // The captured streams go to a folder of their own, away from the files that the program works
    // on.
    test_support::TempFolder streams;
    const test_support::ProgramRun run{HOLOVAR_CLI_PROGRAM,
                                       {"dopis.txt", "chybi.txt"},
                                       folder.Path(),
                                       streams.PathOf("stdout"),
                                       streams.PathOf("stderr")};
    // Both errors are expected from one run: the failure on dopis.txt must not keep the program
    // from going on to chybi.txt.
    EXPECT_EQ(test_support::RunProgram(run), 1);
    EXPECT_EQ(ReadBytes(run.error_file),
              "holovar-cli: dopis2.txt: Is a directory.\n"
              "holovar-cli: chybi.txt: File not found.\n");
    EXPECT_EQ(ReadBytes(run.output_file), "");
}

}  // namespace
}  // namespace holovar
