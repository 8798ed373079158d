// The error for a window, control, font or dialog that the system would not make.
#pragma once

namespace holovar::forms {

// Throws std::system_error with the calling thread's last system error and `what` failed.
[[noreturn]] void ThrowLastWindowError(const char* what);

}  // namespace holovar::forms
