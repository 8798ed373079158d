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

using test_support::ReadBytes;

struct StreamCase {
    std::string_view what;
    std::string_view redirection;  // for /bin/sh
    std::vector<std::string> files;
    std::string_view output;
    std::string_view error;
    std::vector<std::string_view> copies;
};

const StreamCase kStreamCases[] = {
    {"standard output closed",
     ">&-",
     {"dopis.txt"},
     "",
     "holovar-cli: cannot write standard output\n",
     {"dopis2.txt"}},
    {"standard output full",
     ">/dev/full",
     {"dopis.txt", "kniha.txt"},
     "",
     "holovar-cli: cannot write standard output\n",
     {"dopis2.txt", "kniha2.txt"}},
    {"standard error closed, with an error to report",
     "2>&-",
     {"chybi.txt", "dopis.txt"},
     "Changes were saved to file dopis2.txt.\nholovar-cli: cannot write standard error\n",
     "",
     {"dopis2.txt"}},
    {"standard error full, with an error to report",
     "2>/dev/full",
     {"chybi.txt", "dopis.txt"},
     "Changes were saved to file dopis2.txt.\nholovar-cli: cannot write standard error\n",
     "",
     {"dopis2.txt"}},
    {"standard error closed, with the lines of --verbose",
     "2>&-",
     {"-v", "dopis.txt", "kniha.txt"},
     "Changes were saved to file dopis2.txt.\nChanges were saved to file kniha2.txt.\n"
     "holovar-cli: cannot write standard error\n",
     "",
     {"dopis2.txt", "kniha2.txt"}},
    {"standard error full, with the lines of --verbose",
     "2>/dev/full",
     {"--verbose", "dopis.txt", "kniha.txt"},
     "Changes were saved to file dopis2.txt.\nChanges were saved to file kniha2.txt.\n"
     "holovar-cli: cannot write standard error\n",
     "",
     {"dopis2.txt", "kniha2.txt"}},
    {"standard error full, with the line of --verbose of a filter",
     "2>/dev/full <dopis.txt",
     {"-v", "-o", "prosty.txt"},
     "Changes were saved to file prosty.txt.\nholovar-cli: cannot write standard error\n",
     "",
     {"prosty.txt"}},
    // Standard output that carries the copy gets nothing but the copy: the status says it.
    {"standard error full, with the line of --verbose of a filter to standard output",
     "2>/dev/full <dopis.txt",
     {"-v"},
     "Caj\n",
     "",
     {}},
};

TEST(HolovarCli, MakesTheCopiesAndSaysWhichStreamFailedOnTheOther) {
    for (const StreamCase& row : kStreamCases) {
        SCOPED_TRACE(row.what);
        test_support::TempFolder folder;
        for (const std::string_view input : {"dopis.txt", "kniha.txt"}) {
            test_support::WriteBytes(folder.PathOf(input), "\xC8\x61j\n");  // "Čaj"
        }
        test_support::TempFolder streams;
        std::vector<std::string> arguments = {
            "-c", "exec \"$0\" \"$@\" " + std::string(row.redirection), HOLOVAR_CLI_PROGRAM};
        arguments.insert(arguments.end(), row.files.begin(), row.files.end());
        const test_support::ProgramRun run{"/bin/sh", arguments, folder.Path(),
                                           streams.PathOf("stdout"), streams.PathOf("stderr")};
        EXPECT_EQ(test_support::RunProgram(run), 1);
        EXPECT_EQ(ReadBytes(run.output_file), row.output);
        EXPECT_EQ(ReadBytes(run.error_file), row.error);
        for (const std::string_view copy : row.copies) {
            EXPECT_EQ(ReadBytes(folder.PathOf(copy)), "Caj\n") << copy;
        }
    }
}

TEST(HolovarCli, AnErrorNamesTheCopyWhenTheCopysNameIsAtFault) {
    test_support::TempFolder folder;
    test_support::WriteBytes(folder.PathOf("dopis.txt"), "\xC8\x61j\n");
    std::filesystem::create_directory(folder.PathOf("dopis2.txt"));
    test_support::TempFolder streams;
    const test_support::ProgramRun run{HOLOVAR_CLI_PROGRAM,
                                       {"dopis.txt", "chybi.txt"},
                                       folder.Path(),
                                       streams.PathOf("stdout"),
                                       streams.PathOf("stderr")};
    EXPECT_EQ(test_support::RunProgram(run), 1);
    EXPECT_EQ(ReadBytes(run.error_file),
              "holovar-cli: dopis2.txt: Is a directory.\n"
              "holovar-cli: chybi.txt: File not found.\n");
    EXPECT_EQ(ReadBytes(run.output_file), "");
}

}  // namespace
}  // namespace holovar
