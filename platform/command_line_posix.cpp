// Command-line arguments on POSIX: the bytes the program was given.
#include "platform/command_line.h"

namespace holovar::platform {

std::vector<std::string> CommandLineArguments(int argc, char** argv) {
    return std::vector<std::string>(argv + (argc > 0 ? 1 : 0), argv + argc);
}

}  // namespace holovar::platform
