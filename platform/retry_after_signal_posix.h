// A POSIX call that a signal cut short, made again: such a call fails with EINTR, having done
// nothing, whenever a signal's handler ran while it waited.
#pragma once

#include <cerrno>

namespace holovar::platform {

// What `call(arguments...)` gives, made again for as long as it gives `failure` with errno
// EINTR.
template <typename Failure, typename Call, typename... Arguments>
auto RetryAfterSignal(const Failure& failure, const Call& call, const Arguments&... arguments) {
    decltype(call(arguments...)) result;
    do {
        errno = 0;
        result = call(arguments...);
    } while (result == failure && errno == EINTR);
    return result;
}

}  // namespace holovar::platform
