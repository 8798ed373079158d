// The counting of the byte files' system calls in test programs, the same on every system.
#include "platform/file_faults.h"

namespace holovar::platform::file_faults {

namespace {

// One state, shared by the whole program and unlocked, numbers the calls and picks the one to
// fail. StartCounting empties the record, CountCall adds to it, and StopCounting keeps it for
// CallsMade to show.
struct Counting {
    bool on = false;
    std::size_t failing_call = 0;
    std::uint32_t code = 0;
    std::vector<FileCallRecord> calls;
};

Counting& TheCounting() {
    static Counting counting;
    return counting;
}

}  // namespace

void StartCounting(std::size_t failing_call, std::uint32_t code) {
    Counting& counting = TheCounting();
    counting.on = true;
    counting.failing_call = failing_call;
    counting.code = code;
    counting.calls.clear();
}

void StopCounting() { TheCounting().on = false; }

const std::vector<FileCallRecord>& CallsMade() { return TheCounting().calls; }

std::optional<std::uint32_t> CountCall(FileCall call) {
    Counting& counting = TheCounting();
    if (!counting.on) return std::nullopt;
    counting.calls.push_back({call, 0});
    // The call is recorded before this test, so numbers start at 1: 3 fails the third call, and 0
    // fails none.
    if (counting.calls.size() != counting.failing_call) return std::nullopt;
    return counting.code;
}

void RecordBytes(std::size_t bytes) {
    Counting& counting = TheCounting();
    // Belongs to the latest call, so CountCall must have come first.
    if (counting.on) counting.calls.back().bytes = bytes;
}

}  // namespace holovar::platform::file_faults
