// A program run as a child process, timed from its start to its end.
#pragma once

#include <string>
#include <vector>

namespace holovar::bench {

struct Command {
    std::vector<std::string> arguments;  // the program first, looked up in PATH
    std::string input_path = "/dev/null";
    std::string output_path = "/dev/null";
};

struct CommandResult {
    double seconds = 0;
    bool succeeded = false;  // ran and exited with status 0
};

CommandResult RunTimed(const Command& command);

}  // namespace holovar::bench
