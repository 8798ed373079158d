// Runs another program of ours and waits for it, its output and errors going to files.
#pragma once

#include <optional>
#include <string>
#include <vector>

namespace holovar::test_support {

// What the program's standard output is.
enum class OutputKind {
    kFile,               // `output_file`, for writing
    kReadOnlyFile,       // `output_file`, opened for reading only: every write fails
    kPipeWithoutReader,  // a pipe whose reading end is closed: every write fails
};

struct ProgramRun {
    std::string program;                 // the program file
    std::vector<std::string> arguments;  // passed exactly as they stand, but see below
    std::string working_folder;
    std::string output_file;      // receives its standard output, as `output_kind` says
    std::string error_file;       // receives its standard error
    std::string input_file = {};  // gives its standard input; the null device when empty
    // Written into a pipe that is its standard input, in place of `input_file`; the pipe is
    // closed after them, or once the program stops reading.
    std::optional<std::string> piped_input = {};
    OutputKind output_kind = OutputKind::kFile;
    // Standard input a terminal, on Windows a console, in place of `input_file`; the program
    // sees it as one, and reading it would wait for a user.
    bool input_is_terminal = false;
    // On Windows, the arguments written into the command line as a user types them at a
    // prompt, quotes and wildcards as they are, in place of quoted; POSIX has no command line
    // to write them into, and passes them one by one as always.
    bool arguments_as_typed = false;
};

// The program's exit status, or for a program that a signal ended 128 and the signal's number,
// as a shell gives it; throws std::runtime_error when it cannot be started. On POSIX it runs
// without the variables that name the locale (LC_ALL, LC_MESSAGES, LANG, LANGUAGE), so that
// holovar-cli speaks the language that its language file names whatever the tests' locale.
int RunProgram(const ProgramRun& run);

}  // namespace holovar::test_support
