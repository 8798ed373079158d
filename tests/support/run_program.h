// Runs another program and waits for it: its standard streams files, pipes that the test feeds
// and reads while it runs, a terminal, or closed; its environment the test's own with changes.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <vector>

namespace holovar::test_support {

// What the program's standard input is.
enum class InputKind {
    kFile,      // `input_file`
    kPipe,      // a pipe that the test writes `piped_input` into while the program reads it
    kTerminal,  // a terminal, on Windows a console: reading it would wait for a user
    kClosed,    // none at all, as a shell's <&- leaves it
};

// What the program's standard output, or its standard error, is.
enum class OutputKind {
    kFile,               // its file in the run, created for writing
    kReadOnlyFile,       // that file, opened for reading only: every write fails
    kPipe,               // a pipe that the test reads while the program writes it
    kPipeWithoutReader,  // a pipe whose reading end is closed before the start: every write fails
    kFullDevice,         // /dev/full, always full (under Wine, its Unix side's): every write fails
    kTerminal,           // a terminal, whose text the test reads; POSIX only
    kClosed,             // none at all, as a shell's >&- leaves it
};

struct ProgramRun {
    std::string program;                 // the program file
    std::vector<std::string> arguments;  // passed exactly as they stand, but see below
    std::string working_folder;
    // The files of the standard streams, for OutputKind::kFile, kReadOnlyFile and
    // InputKind::kFile; the null device for an empty name of kFile.
    std::string output_file = {};
    std::string error_file = {};
    std::string input_file = {};
    OutputKind output_kind = OutputKind::kFile;
    OutputKind error_kind = OutputKind::kFile;
    InputKind input_kind = InputKind::kFile;
    // For InputKind::kPipe, written while the program runs, of any size; the pipe is closed
    // after them, or once the program stops reading.
    std::string piped_input = {};
    // For OutputKind::kPipe of standard output: the reader takes at most this many bytes and
    // then goes away, as `head -c` does; without it, it reads to the end.
    std::optional<std::size_t> output_read_limit = {};
    // NAME=VALUE, set for the program over this process's environment (VALUE may be empty).
    // POSIX only.
    std::vector<std::string> environment = {};
    // When not empty, a command line that `shell` runs in place of the program, "$0" naming
    // `program` and "$@" its `arguments`: for a test whose point is the shell's own doing, a
    // redirection such as `- < f >> f` or `<(...)`, or a umask. POSIX only.
    std::string shell_line = {};
    std::string shell = "/bin/sh";
    // On Windows, the arguments written into the command line as a user types them at a
    // prompt, quotes and wildcards as they are, in place of quoted; POSIX has no command line
    // to write them into, and passes them one by one as always.
    bool arguments_as_typed = false;
};

// What the program left, once it ended.
struct ProgramEnd {
    // Its exit status, or for a program that a signal ended 128 and the signal's number, as a
    // shell gives it.
    int status = 0;
    std::string output;  // what the test read of standard output: a pipe's, a terminal's
    std::string error;   // the same of standard error
};

// Starts the program, feeds and reads its pipes and terminals to their end, and waits for it;
// throws std::runtime_error when it cannot be started, or a kind of stream is not there on this
// system. On POSIX it runs without the variables that name the locale (LC_ALL, LC_MESSAGES,
// LANG, LANGUAGE) unless `environment` sets them, so that holovar-cli speaks the language that
// its language file names whatever the tests' locale.
ProgramEnd RunToEnd(const ProgramRun& run);

// RunToEnd's exit status, for a run whose streams are files.
int RunProgram(const ProgramRun& run);

}  // namespace holovar::test_support
