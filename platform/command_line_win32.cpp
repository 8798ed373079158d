// Command-line arguments on Windows, from the UTF-16 command line rather than the ANSI argv,
// which would lose characters outside the system's code page.
#include "platform/command_line.h"
#include "platform/win32.h"
#include "platform/win32_text.h"

// After <windows.h>, which it needs.
#include <shellapi.h>

namespace holovar::platform {

std::vector<std::string> CommandLineArguments(int, char**) {
    int count = 0;
    LPWSTR* words = ::CommandLineToArgvW(::GetCommandLineW(), &count);
    std::vector<std::string> arguments;
    for (int i = 1; i < count; ++i) arguments.push_back(Narrow(words[i]));
    ::LocalFree(words);
    return arguments;
}

}  // namespace holovar::platform
