// Terminal output on POSIX: the texts' bytes as they are, UTF-8 with file names as the system
// gave them.
#include <fcntl.h>
#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>
#include <string>

#include "platform/file_calls_posix.h"
#include "platform/io_error.h"
#include "platform/retry_after_signal_posix.h"
#include "platform/terminal.h"
#include "platform/terminal_system.h"

namespace holovar::platform {

namespace {

// Set when the program was started without standard input, which it then has no file to read.
bool standard_input_closed = false;

int Descriptor(Stream stream) {
    switch (stream) {
        case Stream::kInput:
            return STDIN_FILENO;
        case Stream::kOutput:
            return STDOUT_FILENO;
        case Stream::kError:
            break;
    }
    return STDERR_FILENO;
}

}  // namespace

void PrepareStandardStreams() {
    ::signal(SIGPIPE, SIG_IGN);
    // A closed standard stream would be the next file opened, and the program's texts would go
    // into it. The null device read-only fills its place: reading gives nothing, and writing
    // fails as writing to a closed stream does.
    for (const int fd : {STDIN_FILENO, STDOUT_FILENO, STDERR_FILENO}) {
        if (::fcntl(fd, F_GETFD) >= 0 || errno != EBADF) continue;
        if (fd == STDIN_FILENO) standard_input_closed = true;
        const int null_device = ::open("/dev/null", O_RDONLY);
        if (null_device >= 0 && null_device != fd) {
            ::dup2(null_device, fd);
            ::close(null_device);
        }
    }
}

NativeFile OpenStandardInput() {
    if (standard_input_closed) ThrowIoError(EBADF);
    const int fd = file_calls::Duplicate(STDIN_FILENO);
    if (fd < 0) ThrowLastIoError();
    return fd;
}

bool IsStandardOutput(std::string_view path) {
    struct stat named {};
    struct stat output {};
    return file_calls::Stat(std::string(path).c_str(), &named) == 0 &&
           file_calls::Fstat(STDOUT_FILENO, &output) == 0 && named.st_dev == output.st_dev &&
           named.st_ino == output.st_ino;
}

namespace detail {

NativeFile StandardInputFile() { return STDIN_FILENO; }
NativeFile StandardOutputFile() { return STDOUT_FILENO; }

bool IsClosedPipe(std::uint32_t system_code) { return system_code == EPIPE; }

void EndForClosedPipe() {
    // By the signal that the system would have sent, so that the shell sees what it sees of tr.
    ::signal(SIGPIPE, SIG_DFL);
    sigset_t pipe_signal;
    ::sigemptyset(&pipe_signal);
    ::sigaddset(&pipe_signal, SIGPIPE);
    ::sigprocmask(SIG_UNBLOCK, &pipe_signal, nullptr);
    ::raise(SIGPIPE);
    ::_exit(128 + SIGPIPE);  // the status a shell gives it, should the signal not end us
}

}  // namespace detail

bool IsTerminal(Stream stream) { return ::isatty(Descriptor(stream)) == 1; }

bool WriteText(Stream stream, std::string_view text) {
    std::size_t done = 0;
    while (done < text.size()) {
        const ssize_t count = RetryAfterSignal(-1, ::write, Descriptor(stream), text.data() + done,
                                               text.size() - done);
        if (count < 0) {
            if (stream == Stream::kOutput && errno == EPIPE) detail::EndForClosedPipe();
            return false;
        }
        done += static_cast<std::size_t>(count);
    }
    return true;
}

}  // namespace holovar::platform
