// Runs a program on POSIX: fork, redirect, change folder, exec, wait.
#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>
#include <stdexcept>
#include <string_view>

#include "tests/support/run_program.h"

namespace holovar::test_support {

namespace {

// In the child after fork(): nothing that allocates, only system calls.
// `pipe_end` is the reading end of the piped input, or -1.
[[noreturn]] void StartInChild(const ProgramRun& run, char* const* argv, int pipe_end) {
    const int output = ::open(run.output_file.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    const int error = ::open(run.error_file.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    const int input =
        pipe_end >= 0
            ? pipe_end
            : ::open(run.input_file.empty() ? "/dev/null" : run.input_file.c_str(), O_RDONLY);
    if (output >= 0 && error >= 0 && input >= 0 && ::dup2(output, STDOUT_FILENO) >= 0 &&
        ::dup2(error, STDERR_FILENO) >= 0 && ::dup2(input, STDIN_FILENO) >= 0 &&
        ::chdir(run.working_folder.c_str()) == 0) {
        ::execv(run.program.c_str(), argv);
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

}  // namespace

int RunProgram(const ProgramRun& run) {
    std::vector<char*> argv;
    std::string program = run.program;
    std::vector<std::string> arguments = run.arguments;
    argv.push_back(program.data());
    for (std::string& argument : arguments) argv.push_back(argument.data());
    argv.push_back(nullptr);

    int pipe_ends[2] = {-1, -1};
    if (run.piped_input) {
        // A program that stops reading must not end the test program with it.
        std::signal(SIGPIPE, SIG_IGN);
        if (::pipe2(pipe_ends, O_CLOEXEC) != 0) throw std::runtime_error("no pipe");
    }
    const pid_t child = ::fork();
    if (child < 0) throw std::runtime_error("cannot start " + run.program);
    if (child == 0) StartInChild(run, argv.data(), pipe_ends[0]);
    if (run.piped_input) {
        ::close(pipe_ends[0]);
        Feed(pipe_ends[1], *run.piped_input);
    }

    int status = 0;
    while (::waitpid(child, &status, 0) < 0) {
        if (errno != EINTR) throw std::runtime_error("cannot wait for " + run.program);
    }
    if (!WIFEXITED(status)) throw std::runtime_error(run.program + " did not exit");
    if (WEXITSTATUS(status) == 127) throw std::runtime_error("cannot run " + run.program);
    return WEXITSTATUS(status);
}

}  // namespace holovar::test_support
