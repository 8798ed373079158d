// One busy loop per processor, each a child process of its own, for the rows of a busy machine.
#pragma once

#include <sys/types.h>

#include <cstddef>
#include <vector>

namespace holovar::bench {

class BusyProcessors {
  public:
    // A loop for each processor that the benchmark may run on.
    BusyProcessors();
    // Ends each loop by its process id, and waits for it.
    ~BusyProcessors();
    BusyProcessors(const BusyProcessors&) = delete;
    BusyProcessors& operator=(const BusyProcessors&) = delete;

    std::size_t Count() const { return loops_.size(); }

  private:
    void EndLoops();

    std::vector<pid_t> loops_;
};

}  // namespace holovar::bench
