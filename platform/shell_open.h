// Asking the system shell to open an address ("mailto:..." or a web page) in the program that
// the system associates with it.
#pragma once

#include <string_view>

#include "platform/win32.h"

namespace holovar::platform {

// Asks the shell to "open" `address`, with no parameters and no working folder, shown
// normally, with `owner` as the owner of whatever the shell shows. How the shell fares is its
// own affair: nothing is reported back.
void ShellOpen(HWND owner, std::string_view address);

}  // namespace holovar::platform
