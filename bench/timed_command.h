// A program run as a child process, timed from its start to its end, with the processor time
// it took.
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
    double cpu_seconds = 0;  // user and system time of the program and the children it waited for
    bool succeeded = false;  // ran and exited with status 0
};

CommandResult RunTimed(const Command& command);

}  // namespace holovar::bench
