// Runs a program on POSIX: fork, redirect, change folder, exec, wait.
#include <fcntl.h>
#include <stdlib.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>
#include <stdexcept>
#include <string_view>
#include <vector>

#include "tests/support/run_program.h"

namespace holovar::test_support {

namespace {

// In the child after fork(): nothing that allocates, only system calls.
// `input` and `output` are the descriptors of standard input and output, or -1 for a file
// that the child opens itself.
[[noreturn]] void StartInChild(const ProgramRun& run, char* const* argv, char* const* envp,
                               int input, int output) {
    if (output < 0) output = ::open(run.output_file.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    const int error = ::open(run.error_file.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    if (input < 0) {
        input = ::open(run.input_file.empty() ? "/dev/null" : run.input_file.c_str(), O_RDONLY);
    }
    if (output >= 0 && error >= 0 && input >= 0 && ::dup2(output, STDOUT_FILENO) >= 0 &&
        ::dup2(error, STDERR_FILENO) >= 0 && ::dup2(input, STDIN_FILENO) >= 0 &&
        ::chdir(run.working_folder.c_str()) == 0) {
        ::execve(run.program.c_str(), argv, envp);
    }
    ::_exit(127);
}

// Writes `bytes` into the pipe and closes it; a program that stopped reading ends the writing.
void Feed(int pipe_end, std::string_view bytes) {
    while (!bytes.empty()) {
        const ssize_t count = ::write(pipe_end, bytes.data(), bytes.size());
        if (count < 0 && errno == EINTR) continue;
        if (count <= 0) break;
        bytes.remove_prefix(static_cast<std::size_t>(count));
    }
    ::close(pipe_end);
}

// The program's side of a new terminal; `master` gets ours, which keeps it open.
int OpenTerminal(int& master) {
    master = ::posix_openpt(O_RDWR | O_NOCTTY | O_CLOEXEC);
    if (master < 0 || ::grantpt(master) != 0 || ::unlockpt(master) != 0) {
        throw std::runtime_error("no terminal");
    }
    const int terminal = ::open(::ptsname(master), O_RDWR | O_NOCTTY | O_CLOEXEC);
    if (terminal < 0) throw std::runtime_error("no terminal");
    return terminal;
}

// The program's standard output when it is no file opened for writing; -1 when it is.
int OpenOutput(const ProgramRun& run) {
    switch (run.output_kind) {
        case OutputKind::kFile:
            return -1;
        case OutputKind::kReadOnlyFile:
            return ::open(run.output_file.c_str(), O_RDONLY | O_CREAT | O_CLOEXEC, 0644);
        case OutputKind::kPipeWithoutReader:
            break;
    }
    int ends[2];
    if (::pipe2(ends, O_CLOEXEC) != 0) throw std::runtime_error("no pipe");
    ::close(ends[0]);
    return ends[1];
}

// This process's environment without the variables that name the locale, so that a program of
// ours speaks the language of its language file whatever the locale of the tests.
std::vector<char*> EnvironmentWithoutLocale() {
    std::vector<char*> envp;
    for (char** variable = environ; *variable != nullptr; ++variable) {
        const std::string_view entry = *variable;
        bool names_locale = false;
        for (const std::string_view name : {"LC_ALL=", "LC_MESSAGES=", "LANG=", "LANGUAGE="}) {
            names_locale = names_locale || entry.starts_with(name);
        }
        if (!names_locale) envp.push_back(*variable);
    }
    envp.push_back(nullptr);
    return envp;
}

}  // namespace

int RunProgram(const ProgramRun& run) {
    std::vector<char*> argv;
    std::string program = run.program;
    std::vector<std::string> arguments = run.arguments;
    argv.push_back(program.data());
    for (std::string& argument : arguments) argv.push_back(argument.data());
    argv.push_back(nullptr);
    const std::vector<char*> envp = EnvironmentWithoutLocale();

    // A program that stops reading, or a pipe with no reader, must not end the test program.
    if (run.piped_input || run.output_kind == OutputKind::kPipeWithoutReader) {
        std::signal(SIGPIPE, SIG_IGN);
    }
    int pipe_ends[2] = {-1, -1};
    if (run.piped_input && ::pipe2(pipe_ends, O_CLOEXEC) != 0) throw std::runtime_error("no pipe");
    int terminal_master = -1;
    const int input = run.input_is_terminal ? OpenTerminal(terminal_master) : pipe_ends[0];
    const int output = OpenOutput(run);
    if (run.output_kind != OutputKind::kFile && output < 0) {
        throw std::runtime_error("cannot open the standard output");
    }
    const pid_t child = ::fork();
    if (child < 0) throw std::runtime_error("cannot start " + run.program);
    if (child == 0) StartInChild(run, argv.data(), envp.data(), input, output);
    if (input >= 0) ::close(input);
    if (output >= 0) ::close(output);
    if (run.piped_input) Feed(pipe_ends[1], *run.piped_input);

    int status = 0;
    while (::waitpid(child, &status, 0) < 0) {
        if (errno != EINTR) throw std::runtime_error("cannot wait for " + run.program);
    }
    if (terminal_master >= 0) ::close(terminal_master);
    if (WIFSIGNALED(status)) return 128 + WTERMSIG(status);
    if (WEXITSTATUS(status) == 127) throw std::runtime_error("cannot run " + run.program);
    return WEXITSTATUS(status);
}

}  // namespace holovar::test_support
