// Busy loops forked from the benchmark, which is one thread, so that a child may go on running
// its code.
#include "bench/busy_processors.h"

#include <sched.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <system_error>

namespace holovar::bench {

namespace {

// Occupies the processors with forked children that spin until they are killed. The constructor
// counts the processors in its affinity mask, forks until `loops_` holds that many ids, and leaves
// each child in a loop that never returns, so no child runs on into the parent's code. EndLoops
// serves both the destructor and a failed constructor.
[[noreturn]] void Spin() {
    volatile unsigned long turns = 0;
    for (;;) turns = turns + 1;
}

std::size_t ProcessorCount() {
    cpu_set_t cpus;
    CPU_ZERO(&cpus);
    if (sched_getaffinity(0, sizeof cpus, &cpus) != 0) {
        throw std::system_error(errno, std::generic_category(), "sched_getaffinity");
    }
    return static_cast<std::size_t>(CPU_COUNT(&cpus));
}

}  // namespace

BusyProcessors::BusyProcessors() {
    for (std::size_t count = ProcessorCount(); loops_.size() < count;) {
        const pid_t child = fork();
        if (child < 0) {
            const int error = errno;
            // A constructor that throws gets no destructor call, so the children already started
            // must be ended here, after `errno` is saved.
            EndLoops();
            throw std::system_error(error, std::generic_category(), "fork");
        }
        if (child == 0) Spin();
        loops_.push_back(child);
    }
}

BusyProcessors::~BusyProcessors() { EndLoops(); }

void BusyProcessors::EndLoops() {
    for (const pid_t loop : loops_) kill(loop, SIGKILL);
    for (const pid_t loop : loops_) {
        while (waitpid(loop, nullptr, 0) < 0 && errno == EINTR) {
        }
    }
    loops_.clear();
}

}  // namespace holovar::bench
