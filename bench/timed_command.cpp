// Child processes through posix_spawn, timed with the monotonic clock; their processor time
// from wait4.
#include "bench/timed_command.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>

#include <cerrno>
#include <chrono>
#include <system_error>

// Runs a command with its input and output tied to files, and reports the elapsed time, the
// processor time and whether it succeeded. RunTimed prepares the redirections and arguments first,
// then starts the clock, spawns the child and waits for it. Failures to spawn or wait are thrown,
// while a command that fails by itself is only reported in the result.
extern char** environ;

namespace holovar::bench {

namespace {

// The file actions of one spawn, released however the spawn ends.
class FileActions {
  public:
    FileActions() { posix_spawn_file_actions_init(&actions_); }
    ~FileActions() { posix_spawn_file_actions_destroy(&actions_); }
    // A copy would destroy the same actions twice.
    FileActions(const FileActions&) = delete;
    FileActions& operator=(const FileActions&) = delete;

    void Open(int descriptor, const std::string& path, int flags) {
        // Only records the opening, which happens during the spawn. The error number is returned,
        // not left in `errno`.
        const int error =
            posix_spawn_file_actions_addopen(&actions_, descriptor, path.c_str(), flags, 0644);
        if (error != 0) throw std::system_error(error, std::generic_category(), path);
    }

    const posix_spawn_file_actions_t* get() const { return &actions_; }

  private:
    posix_spawn_file_actions_t actions_;
};

}  // namespace

CommandResult RunTimed(const Command& command) {
    FileActions actions;
    actions.Open(0, command.input_path, O_RDONLY);
    actions.Open(1, command.output_path, O_WRONLY | O_CREAT | O_TRUNC);
    std::vector<char*> argv;
    for (const std::string& argument : command.arguments) {
        // The pointers lead into `command.arguments`, which must stay unchanged until the spawn;
        // the cast only suits the signature of `posix_spawnp`.
        argv.push_back(const_cast<char*>(argument.c_str()));
    }
    argv.push_back(nullptr);

    CommandResult result;
    const auto start = std::chrono::steady_clock::now();
    pid_t child = 0;
    const int error = posix_spawnp(&child, argv[0], actions.get(), nullptr, argv.data(), environ);
    if (error != 0) throw std::system_error(error, std::generic_category(), argv[0]);
    int status = 0;
    struct rusage usage {};
    // A signal may interrupt the wait while the child still runs, so it is taken up again.
    while (wait4(child, &status, 0, &usage) < 0) {
        if (errno != EINTR) throw std::system_error(errno, std::generic_category(), "wait4");
    }
    result.seconds =
        std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    const auto seconds = [](const timeval& time) {
        return static_cast<double>(time.tv_sec) + static_cast<double>(time.tv_usec) / 1e6;
    };
    result.cpu_seconds = seconds(usage.ru_utime) + seconds(usage.ru_stime);
    // A child ended by a signal has no exit code and counts as failed.
    result.succeeded = WIFEXITED(status) && WEXITSTATUS(status) == 0;
    return result;
}

}  // namespace holovar::bench
