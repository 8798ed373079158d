// The arguments' texts alone, the same on every system.
#include "platform/command_line.h"

#include <utility>

namespace holovar::platform {

std::vector<std::string> CommandLineArguments(int argc, char** argv) {
    std::vector<std::string> texts;
    for (CommandLineArgument& argument : CommandLineArgumentsWithWildcards(argc, argv)) {
        texts.push_back(std::move(argument.text));
    }
    return texts;
}

}  // namespace holovar::platform
