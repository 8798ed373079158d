// How the system names a file: an open one by its handle, and any one by its identity.
#pragma once

#include <compare>
#include <cstdint>

namespace holovar::platform {

// A HANDLE on Windows, a file descriptor on POSIX.
using NativeFile = std::intptr_t;

// Which file of which volume (device) a file is.
struct FileIdentity {
    std::uint64_t volume = 0;
    std::uint64_t index = 0;
    auto operator<=>(const FileIdentity&) const = default;
};

}  // namespace holovar::platform
