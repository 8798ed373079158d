// Whether the test's own process still holds a file open, as the system itself tells.
#pragma once

#include <string_view>

namespace holovar::test_support {

// True while this process holds the file at `path` open: on POSIX one of its descriptors is
// that file; on Windows an open of it that shares nothing is refused.
bool IsHeldOpen(std::string_view path);

}  // namespace holovar::test_support
