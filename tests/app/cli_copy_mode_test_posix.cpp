// The permissions of the copy that holovar-cli -o writes under the user's umask: a copy of a
// regular file takes that file's, and a copy of a pipe on standard input a new file's, as a
// shell's redirection gives it.
#include <sys/stat.h>

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <string_view>

#include "tests/support/run_program.h"
#include "tests/support/temp_folder.h"

namespace holovar {
namespace {

using test_support::ReadBytes;
using test_support::TempFolder;
using test_support::WriteBytes;

enum class From { kNamedFile, kRedirectedFile, kPipe };

struct ModeCase {
    std::string_view what;
    std::string_view umask;  // as the shell sets it
    From from;
    mode_t input_mode;  // of the file dopis.txt, which the pipe gives too
    mode_t copy_mode;
};

const ModeCase kModeCases[] = {
    {"a pipe under the umask 022", "022", From::kPipe, 0600, 0644},
    {"a pipe under the umask 002", "002", From::kPipe, 0600, 0664},
    {"a pipe under the umask 027", "027", From::kPipe, 0600, 0640},
    {"a pipe under the umask 077", "077", From::kPipe, 0644, 0600},
    {"a file named under the umask 022", "022", From::kNamedFile, 0600, 0600},
    {"a file named under the umask 027", "027", From::kNamedFile, 0664, 0640},
    {"a file on standard input under the umask 022", "022", From::kRedirectedFile, 0600, 0600},
    {"a file on standard input under the umask 002", "002", From::kRedirectedFile, 0640, 0640},
};

TEST(HolovarCli, TheCopyOfAPipeGetsANewFilesPermissionsAndThatOfAFileItsOwn) {
    for (const ModeCase& row : kModeCases) {
        SCOPED_TRACE(row.what);
        TempFolder folder;
        const std::string input = folder.PathOf("dopis.txt");
        WriteBytes(input, "\xC8\x61j\n");  // "Čaj"
        ASSERT_EQ(::chmod(input.c_str(), row.input_mode), 0);
        TempFolder streams;
        test_support::ProgramRun run{HOLOVAR_CLI_PROGRAM,
                                     {"-o", "prosty.txt"},
                                     folder.Path(),
                                     streams.PathOf("stdout"),
                                     streams.PathOf("stderr")};
        run.shell_line = "umask " + std::string(row.umask) + "; exec \"$0\" \"$@\"";
        switch (row.from) {
            case From::kNamedFile:
                run.arguments.push_back("dopis.txt");
                break;
            case From::kRedirectedFile:
                run.input_file = input;
                break;
            case From::kPipe:
                run.input_kind = test_support::InputKind::kPipe;
                run.piped_input = ReadBytes(input).value_or("");
                break;
        }

        EXPECT_EQ(test_support::RunProgram(run), 0) << ReadBytes(run.error_file).value_or("");
        EXPECT_EQ(ReadBytes(folder.PathOf("prosty.txt")), "Caj\n");
        struct stat status {};
        ASSERT_EQ(::stat(folder.PathOf("prosty.txt").c_str(), &status), 0);
        EXPECT_EQ(status.st_mode & 07777, row.copy_mode)
            << std::oct << "mode " << (status.st_mode & 07777);
    }
}

}  // namespace
}  // namespace holovar
