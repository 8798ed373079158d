// The program's shell requests go to ShellExecuteW.
#include "platform/shell_execute_win32.h"

// After <windows.h>, which it needs.
#include <shellapi.h>

namespace holovar::platform {

void ShellExecuteRequest(HWND owner, const wchar_t* verb, const wchar_t* file,
                         const wchar_t* parameters, const wchar_t* directory, int show) {
    // A link that cannot be opened leaves nothing for the program to do: the result is not
    // looked at.
    ::ShellExecuteW(owner, verb, file, parameters, directory, show);
}

}  // namespace holovar::platform
