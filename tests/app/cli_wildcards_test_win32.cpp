// holovar-cli.exe expands the wildcards of its files as Windows programs do, since cmd leaves
// them to the program: * and ? outside quotes, in the file's own folder, without regard to
// case; and it answers /? with its help.
#include <gmock/gmock.h>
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
using test_support::TempFolder;
using test_support::WriteBytes;
using testing::StartsWith;

// "Čaj" in Windows-1250, and its copy.
constexpr std::string_view kCzech =
    "\xC8"
    "aj\r\n";
// One letter changes and the \r\n stays, so the check also notices a line end altered on the way.
constexpr std::string_view kPlain = "Caj\r\n";

// The files every case starts with, each holding kCzech.
const std::string_view kFiles[] = {"a.txt", "ab.txt",        "B.TXT",
                                   "c.md",  "slozka\\d.txt", "moje dopisy\\e.txt"};

// A row holds the arguments with their quotes, because the quotes decide whether a pattern is
// expanded. The test starts from the same six files each time and compares what the program said
// and wrote.
struct WildcardCase {
    std::string_view what;
    std::vector<std::string> arguments;  // as typed at the prompt
    int status;
    // Compared as a whole, so it also fixes the order in which the matches of a pattern are
    // converted.
    std::string_view output;
    std::string_view error;
    std::vector<std::string_view> copies;  // each holding kPlain
};

// *.txt takes in B.TXT, whose copy keeps the capitals as B2.TXT, but does not go down into the
// subfolders. ?.txt needs exactly one character before the dot, so a.txt and B.TXT match and
// ab.txt does not. A pattern that is quoted or matches nothing remains a plain name and ends as a
// missing file, without stopping c.md after it.
const WildcardCase kWildcardCases[] = {
    {"*.txt, of any case, sorted as the folder lists them",
     {"*.txt"},
     0,
     "Changes were saved to file a2.txt.\nChanges were saved to file ab2.txt.\n"
     "Changes were saved to file B2.TXT.\n",
     "",
     {"a2.txt", "ab2.txt", "B2.TXT"}},
    {"?.txt: one character",
     {"?.txt"},
     0,
     "Changes were saved to file a2.txt.\nChanges were saved to file B2.TXT.\n",
     "",
     {"a2.txt", "B2.TXT"}},
    {"in another folder, which stays before each name",
     {"slozka\\*.TXT"},
     0,
     "Changes were saved to file slozka\\d2.txt.\n",
     "",
     {"slozka\\d2.txt"}},
    {"a folder in quotes and the pattern after them",
     {"\"moje dopisy\"\\*.txt"},
     0,
     "Changes were saved to file moje dopisy\\e2.txt.\n",
     "",
     {"moje dopisy\\e2.txt"}},
    {"a pattern that matches nothing, reported as now",
     {"*.doc", "c.md"},
     1,
     "Changes were saved to file c2.md.\n",
     "holovar-cli: *.doc: File not found.\n",
     {"c2.md"}},
    {"a pattern in quotes, taken as it is",
     {"\"*.txt\""},
     1,
     "",
     "holovar-cli: *.txt: File not found.\n",
     {}},
    {"not the name after -o",
     {"-o", "x?.txt", "a.txt"},
     1,
     "",
     "holovar-cli: x?.txt: File not found.\n",
     {}},
};

TEST(HolovarCli, ExpandsTheWildcardsOfItsFilesAsWindowsProgramsDo) {
    for (const WildcardCase& row : kWildcardCases) {
        SCOPED_TRACE(row.what);
        TempFolder folder;
        // The two folders have to exist before the loop below writes d.txt and e.txt into them.
        for (const char* subfolder : {"slozka", "moje dopisy"}) {
            std::filesystem::create_directory(
                test_support::FileSystemPath(folder.PathOf(subfolder)));
        }
        for (const std::string_view file : kFiles) WriteBytes(folder.PathOf(file), kCzech);
        TempFolder streams;
        test_support::ProgramRun run{HOLOVAR_CLI_PROGRAM, row.arguments, folder.Path(),
                                     streams.PathOf("stdout"), streams.PathOf("stderr")};
        // Hands over the arguments with the row's own quotes and none added. Otherwise "*.txt"
        // with and without quotes could not be told apart, and the patterns would arrive already
        // protected from expansion.
        run.arguments_as_typed = true;

        EXPECT_EQ(test_support::RunProgram(run), row.status);
        EXPECT_EQ(ReadBytes(run.output_file), row.output);
        EXPECT_EQ(ReadBytes(run.error_file), row.error);
        for (const std::string_view copy : row.copies) {
            EXPECT_EQ(ReadBytes(folder.PathOf(copy)), kPlain) << copy;
        }
        // Every input must be unchanged, also those in subfolders and those that the pattern
        // should not have matched.
        for (const std::string_view file : kFiles) {
            EXPECT_EQ(ReadBytes(folder.PathOf(file)), kCzech) << file << " changed";
        }
    }
}

TEST(HolovarCli, AnswersSlashQuestionMarkWithItsHelp) {
    // /? contains a wildcard itself, so it must be recognized as the request for help both when it
    // arrives bare and when it is quoted.
    for (const bool typed : {true, false}) {
        SCOPED_TRACE(typed ? "as typed" : "quoted");
        TempFolder folder;
        TempFolder streams;
        test_support::ProgramRun run{HOLOVAR_CLI_PROGRAM,
                                     {"/?"},
                                     folder.Path(),
                                     streams.PathOf("stdout"),
                                     streams.PathOf("stderr")};
        run.arguments_as_typed = typed;

        EXPECT_EQ(test_support::RunProgram(run), 0);
        // Only the first line is checked. If there is no output file, the empty text put in its
        // place does not start with that line, and the test fails.
        EXPECT_THAT(ReadBytes(run.output_file).value_or(""),
                    StartsWith("Usage: holovar-cli [OPTION]... [FILE]...\n"));
        EXPECT_EQ(ReadBytes(run.error_file), "");
    }
}

}  // namespace
}  // namespace holovar
