// A Windows command line split into its arguments, by the rules of CommandLineToArgvW, with
// each argument's wildcards outside quotes found on the way. Portable, for its tests to run on
// every system.
#pragma once

#include <string_view>
#include <vector>

#include "platform/command_line.h"

namespace holovar::platform {

// The arguments of `line` after the program's name: blanks and tabs outside quotes part them;
// a double quote starts or ends a quoted part, and two in a quoted part are one and end it;
// backslashes before a double quote are halved, and an odd one makes the quote a character
// of the argument; other backslashes stand. The program's name itself ends at the quote that
// closes it, or at the first blank or tab. Each text is the WTF-8 of its UTF-16.
std::vector<CommandLineArgument> SplitWindowsCommandLine(std::u16string_view line);

}  // namespace holovar::platform
