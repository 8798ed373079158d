// Window errors carry the system's own code.
#include "forms/window_error.h"

#include <system_error>

#include "platform/win32.h"

namespace holovar::forms {

void ThrowLastWindowError(const char* what) {
    throw std::system_error(static_cast<int>(::GetLastError()), std::system_category(), what);
}

}  // namespace holovar::forms
