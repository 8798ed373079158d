// A run killed part of the way, as a machine that loses its power ends one: in a child process
// of the test's own, at one of the run's calls for events, which are the points it can be met at.
#pragma once

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstddef>
#include <optional>
#include <stdexcept>
#include <string>

#include "tests/conversion/recording_window.h"
#include "tests/conversion/run_samples.h"

namespace holovar::test_support {

// How many times a whole run on `input` asks for events; the copy it writes stays.
inline std::size_t EventsCallsOfAWholeRun(const std::string& input) {
    RecordingWindow window;
    if (const std::optional<platform::IoError> error = RunOn(input, window)) {
        throw std::runtime_error("a whole run failed: " + std::string(error->what()));
    }
    return window.events_calls;
}

// Runs on `input` in a child process that SIGKILL ends at the run's call for events `kill_at`
// (from 1); false when the run was not killed.
inline bool RunKilledAt(const std::string& input, std::size_t kill_at) {
    const pid_t child = ::fork();
    if (child < 0) throw std::runtime_error("cannot fork the run");
    if (child == 0) {
        RecordingWindow window;
        window.on_events = [kill_at](std::size_t call) {
            if (call == kill_at) ::raise(SIGKILL);
        };
        RunOn(input, window);
        ::_exit(0);
    }
    int status = 0;
    while (::waitpid(child, &status, 0) < 0) {
        if (errno != EINTR) throw std::runtime_error("cannot wait for the run");
    }
    return WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL;
}

}  // namespace holovar::test_support
