// Runs a program on POSIX: its streams opened, fork, redirect, change folder, exec; its pipes and
// terminals fed and read by threads of their own while it runs, then wait.
#include <fcntl.h>
#include <stdlib.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <csignal>
#include <functional>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <thread>
#include <utility>
#include <vector>

#include "tests/support/run_program.h"

namespace holovar::test_support {

namespace {

class UniqueFd {
  public:
    UniqueFd() = default;
    explicit UniqueFd(int fd) : fd_(fd) {}
    ~UniqueFd() { Close(); }
    UniqueFd(UniqueFd&& other) noexcept : fd_(std::exchange(other.fd_, -1)) {}
    UniqueFd& operator=(UniqueFd&& other) noexcept {
        if (this != &other) {
            Close();
            fd_ = std::exchange(other.fd_, -1);
        }
        return *this;
    }

    int get() const { return fd_; }
    int release() { return std::exchange(fd_, -1); }
    void Close() {
        if (fd_ >= 0) ::close(std::exchange(fd_, -1));
    }

  private:
    int fd_ = -1;
};

// `fd` owned, and numbered above the standard streams, so that setting one of those in the child
// never overwrites another that it still needs; throws when it is not open.
UniqueFd Own(int fd, const std::string& what) {
    if (fd < 0) throw std::runtime_error("cannot open " + what);
    UniqueFd owned(fd);
    if (fd > STDERR_FILENO) return owned;
    return Own(::fcntl(fd, F_DUPFD_CLOEXEC, STDERR_FILENO + 1), what);
}

struct Pipe {
    UniqueFd reading;
    UniqueFd writing;
};

Pipe OpenPipe() {
    int ends[2];
    if (::pipe2(ends, O_CLOEXEC) != 0) throw std::runtime_error("no pipe");
    UniqueFd writing(ends[1]);  // closed should the reading end fail
    UniqueFd reading = Own(ends[0], "a pipe");
    return {std::move(reading), Own(writing.release(), "a pipe")};
}

// A new terminal: the program's side, and ours, which keeps it open and reads what it shows.
struct Terminal {
    UniqueFd program_side;
    UniqueFd our_side;
};

Terminal OpenTerminal() {
    UniqueFd ours = Own(::posix_openpt(O_RDWR | O_NOCTTY | O_CLOEXEC), "a terminal");
    if (::grantpt(ours.get()) != 0 || ::unlockpt(ours.get()) != 0) {
        throw std::runtime_error("no terminal");
    }
    UniqueFd program_side = Own(::open(::ptsname(ours.get()), O_RDWR | O_NOCTTY | O_CLOEXEC),
                                "the terminal's program side");
    return {std::move(program_side), std::move(ours)};
}

// One standard stream as the program gets it, and what the test keeps of it while it runs.
struct Stream {
    UniqueFd program_end;  // none for a closed stream
    UniqueFd test_end;     // the end of a pipe or terminal that the test feeds or reads
};

Stream OpenInput(const ProgramRun& run) {
    switch (run.input_kind) {
        case InputKind::kFile: {
            const std::string file = run.input_file.empty() ? "/dev/null" : run.input_file;
            return {Own(::open(file.c_str(), O_RDONLY | O_CLOEXEC), file), UniqueFd()};
        }
        case InputKind::kPipe: {
            Pipe pipe = OpenPipe();
            return {std::move(pipe.reading), std::move(pipe.writing)};
        }
        case InputKind::kTerminal: {
            Terminal terminal = OpenTerminal();
            return {std::move(terminal.program_side), std::move(terminal.our_side)};
        }
        case InputKind::kClosed:
            break;
    }
    return {};
}

Stream OpenOutput(OutputKind kind, const std::string& file) {
    switch (kind) {
        case OutputKind::kFile: {
            const std::string name = file.empty() ? "/dev/null" : file;
            return {Own(::open(name.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644), name),
                    UniqueFd()};
        }
        case OutputKind::kReadOnlyFile:
            return {Own(::open(file.c_str(), O_RDONLY | O_CREAT | O_CLOEXEC, 0644), file),
                    UniqueFd()};
        case OutputKind::kPipe: {
            Pipe pipe = OpenPipe();
            return {std::move(pipe.writing), std::move(pipe.reading)};
        }
        case OutputKind::kPipeWithoutReader:
            return {OpenPipe().writing, UniqueFd()};
        case OutputKind::kFullDevice:
            return {Own(::open("/dev/full", O_WRONLY | O_CLOEXEC), "/dev/full"), UniqueFd()};
        case OutputKind::kTerminal: {
            Terminal terminal = OpenTerminal();
            return {std::move(terminal.program_side), std::move(terminal.our_side)};
        }
        case OutputKind::kClosed:
            break;
    }
    return {};
}

// The program's arguments, the program itself first, or the shell's with its command line.
std::vector<std::string> CommandOf(const ProgramRun& run) {
    std::vector<std::string> command;
    if (!run.shell_line.empty()) command = {run.shell, "-c", run.shell_line};
    command.push_back(run.program);
    command.insert(command.end(), run.arguments.begin(), run.arguments.end());
    return command;
}

// This process's environment without the variables that name the locale, so that a program of
// ours speaks the language of its language file whatever the locale of the tests; then the
// run's own variables, each in place of any of its name.
std::vector<std::string> EnvironmentOf(const ProgramRun& run) {
    const auto name_of = [](std::string_view entry) { return entry.substr(0, entry.find('=')); };
    std::vector<std::string> environment;
    for (char** variable = environ; *variable != nullptr; ++variable) {
        const std::string_view entry = *variable;
        bool left_out = false;
        for (const std::string_view name : {"LC_ALL", "LC_MESSAGES", "LANG", "LANGUAGE"}) {
            left_out = left_out || name_of(entry) == name;
        }
        for (const std::string& own : run.environment) {
            left_out = left_out || name_of(entry) == name_of(own);
        }
        if (!left_out) environment.emplace_back(entry);
    }
    environment.insert(environment.end(), run.environment.begin(), run.environment.end());
    return environment;
}

// The pointers that execve takes, into `texts`, which outlive them.
std::vector<char*> Pointers(std::vector<std::string>& texts) {
    std::vector<char*> pointers;
    for (std::string& text : texts) pointers.push_back(text.data());
    pointers.push_back(nullptr);
    return pointers;
}

// In the child after fork(): nothing that allocates, only system calls.
[[noreturn]] void StartInChild(const ProgramRun& run, char* const* argv, char* const* envp,
                               const std::array<const Stream*, 3>& streams) {
    for (int fd = STDIN_FILENO; fd <= STDERR_FILENO; ++fd) {
        const int program_end = streams[static_cast<std::size_t>(fd)]->program_end.get();
        const bool set =
            program_end < 0 ? ::close(fd) == 0 || errno == EBADF : ::dup2(program_end, fd) == fd;
        if (!set) ::_exit(127);
    }
    // The program starts with the pipe's signal as a shell gives it, whatever the test ignores.
    ::signal(SIGPIPE, SIG_DFL);
    if (::chdir(run.working_folder.c_str()) == 0) ::execve(argv[0], argv, envp);
    ::_exit(127);
}

// Writes `bytes` into the pipe and closes it; a program that stopped reading ends the writing.
void Feed(UniqueFd pipe, std::string_view bytes) {
    while (!bytes.empty()) {
        const ssize_t count = ::write(pipe.get(), bytes.data(), bytes.size());
        if (count < 0 && errno == EINTR) continue;
        if (count <= 0) return;
        bytes.remove_prefix(static_cast<std::size_t>(count));
    }
}

// Reads a pipe to its end, or a terminal until the program's side is closed, taking at most
// `limit` bytes; then closes it.
void Drain(UniqueFd source, std::optional<std::size_t> limit, std::string& text) {
    char buffer[1 << 16];
    while (!limit || text.size() < *limit) {
        const std::size_t wanted =
            limit ? std::min(sizeof buffer, *limit - text.size()) : sizeof buffer;
        const ssize_t count = ::read(source.get(), buffer, wanted);
        if (count < 0 && errno == EINTR) continue;
        // A terminal whose program side is closed fails with EIO once its text is read.
        if (count <= 0) return;
        text.append(buffer, static_cast<std::size_t>(count));
    }
}

}  // namespace

ProgramEnd RunToEnd(const ProgramRun& run) {
    if (run.output_read_limit && run.output_kind != OutputKind::kPipe) {
        throw std::runtime_error("a limit to reading standard output needs a pipe");
    }
    std::vector<std::string> command = CommandOf(run);
    std::vector<std::string> environment = EnvironmentOf(run);
    const std::vector<char*> argv = Pointers(command);
    const std::vector<char*> envp = Pointers(environment);
    Stream input = OpenInput(run);
    Stream output = OpenOutput(run.output_kind, run.output_file);
    Stream error = OpenOutput(run.error_kind, run.error_file);

    // A program that stops reading must not end the test program with the pipe's signal.
    if (run.input_kind == InputKind::kPipe) std::signal(SIGPIPE, SIG_IGN);
    const pid_t child = ::fork();
    if (child < 0) throw std::runtime_error("cannot start " + run.program);
    if (child == 0) StartInChild(run, argv.data(), envp.data(), {&input, &output, &error});
    for (Stream* stream : {&input, &output, &error}) stream->program_end.Close();

    ProgramEnd end;
    {
        // Each joins when the block ends, once its pipe is done with.
        std::vector<std::jthread> streams;
        if (run.input_kind == InputKind::kPipe) {
            streams.emplace_back(Feed, std::move(input.test_end),
                                 std::string_view(run.piped_input));
        }
        if (output.test_end.get() >= 0) {
            streams.emplace_back(Drain, std::move(output.test_end), run.output_read_limit,
                                 std::ref(end.output));
        }
        if (error.test_end.get() >= 0) {
            streams.emplace_back(Drain, std::move(error.test_end), std::nullopt,
                                 std::ref(end.error));
        }
    }
    int status = 0;
    while (::waitpid(child, &status, 0) < 0) {
        if (errno != EINTR) throw std::runtime_error("cannot wait for " + run.program);
    }
    if (WIFSIGNALED(status)) {
        end.status = 128 + WTERMSIG(status);
    } else if (WEXITSTATUS(status) == 127) {
        throw std::runtime_error("cannot run " + run.program);
    } else {
        end.status = WEXITSTATUS(status);
    }
    return end;
}

int RunProgram(const ProgramRun& run) { return RunToEnd(run).status; }

}  // namespace holovar::test_support
