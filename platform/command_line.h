// The arguments a console program was started with, as the program's texts: the system's bytes
// on POSIX, WTF-8 converted exactly from the UTF-16 command line on Windows.
#pragma once

#include <string>
#include <vector>

namespace holovar::platform {

// The arguments after the program's own name.
std::vector<std::string> CommandLineArguments(int argc, char** argv);

}  // namespace holovar::platform
