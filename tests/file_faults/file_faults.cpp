// The counting of the byte files' system calls in test programs, the same on every system.
#include "tests/file_faults/file_faults.h"

#include <utility>

namespace holovar::platform::file_faults {

namespace {

struct Counting {
    bool on = false;
    std::vector<std::pair<std::size_t, std::uint32_t>> failures;  // each call with its code
    std::vector<FileCallRecord> calls;
};

// Made on first use, so a file call made while other statics are still being set up finds it
// ready.
Counting& TheCounting() {
    static Counting counting;
    return counting;
}

}  // namespace

void StartCounting(std::size_t failing_call, std::uint32_t code) {
    Counting& counting = TheCounting();
    counting.on = true;
    // Replaces the whole list, so FailAlso has to come after StartCounting.
    counting.failures = {{failing_call, code}};
    counting.calls.clear();
}

void FailAlso(std::size_t failing_call, std::uint32_t code) {
    TheCounting().failures.emplace_back(failing_call, code);
}

// The records stay, for CallsMade to give after the counting has stopped.
void StopCounting() { TheCounting().on = false; }

const std::vector<FileCallRecord>& CallsMade() { return TheCounting().calls; }

std::optional<std::uint32_t> CountCall(FileCall call) {
    Counting& counting = TheCounting();
    if (!counting.on) return std::nullopt;
    // Recorded before the comparison, so the list's size is this call's number: the second call
    // finds size 2. The size is never 0 here, which is why 0 fails none.
    counting.calls.push_back({call, 0});
    for (const auto& [failing_call, code] : counting.failures) {
        if (failing_call == counting.calls.size()) return code;
    }
    return std::nullopt;
}

// Fills in the newest record, so it must follow its own CountCall before another call is counted.
void RecordBytes(std::size_t bytes) {
    Counting& counting = TheCounting();
    if (counting.on) counting.calls.back().bytes = bytes;
}

}  // namespace holovar::platform::file_faults
