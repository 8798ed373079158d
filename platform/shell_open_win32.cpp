// ShellOpen on Windows: the address converted exactly to the UTF-16 that ShellExecuteW takes.
#include "platform/shell_open.h"

#include <string>

#include "platform/shell_execute_win32.h"
#include "platform/win32_text.h"

namespace holovar::platform {

void ShellOpen(HWND owner, std::string_view address) {
    const std::wstring file = Wide(address);
    ShellExecuteRequest(owner, L"open", file.c_str(), nullptr, nullptr, SW_SHOWNORMAL);
}

}  // namespace holovar::platform
