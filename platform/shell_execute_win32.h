// The shell's request itself, in one place: only the program links shell_execute_win32.cpp,
// which makes it; a test program links its own definition instead and sees every request
// without starting a browser or a mail program.
#pragma once

#include "platform/win32.h"

namespace holovar::platform {

// ShellExecuteW with these arguments, its result ignored.
void ShellExecuteRequest(HWND owner, const wchar_t* verb, const wchar_t* file,
                         const wchar_t* parameters, const wchar_t* directory, int show);

}  // namespace holovar::platform
