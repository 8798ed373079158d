// Command-line arguments on POSIX: the bytes the program was given, which the shell has
// expanded already.
#include "platform/command_line.h"

namespace holovar::platform {

std::vector<CommandLineArgument> CommandLineArgumentsWithWildcards(int argc, char** argv) {
    std::vector<CommandLineArgument> arguments;
    for (int index = 1; index < argc; ++index) arguments.push_back({argv[index]});
    return arguments;
}

std::vector<std::string> FilesNamedBy(const CommandLineArgument& argument) {
    return {argument.text};
}

bool AsksForHelp(std::string_view) { return false; }

}  // namespace holovar::platform
