// The arguments a console program was started with, as the program's texts: the system's bytes
// on POSIX, WTF-8 converted exactly from the UTF-16 command line on Windows; and the Windows
// habits of a program's arguments: wildcards that the program expands itself, and /?.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace holovar::platform {

struct CommandLineArgument {
    std::string text;
    // On Windows, a "*" or "?" that stood outside quotes on the command line, which Windows
    // programs expand in their files themselves, as cmd does not; never on POSIX, where the
    // shell has expanded what it meant to.
    bool has_wildcards = false;
};

// The arguments after the program's own name.
std::vector<std::string> CommandLineArguments(int argc, char** argv);

// The same, each with its wildcards, for a program that takes files.
std::vector<CommandLineArgument> CommandLineArgumentsWithWildcards(int argc, char** argv);

// The files that a file argument names. On Windows, for one with wildcards, the names in its
// folder that its last part matches, as FindFirstFile matches them (A to Z and every other
// letter without regard to case), each after the argument's folder, in the order of a Windows
// folder's listing (by name without regard to case); the argument itself when none matches, for
// the error to name it. Else the argument itself.
std::vector<std::string> FilesNamedBy(const CommandLineArgument& argument);

// Whether the argument asks for the help as the system's own programs are asked: "/?" on
// Windows; nothing on POSIX, where it is a file's name.
bool AsksForHelp(std::string_view argument);

}  // namespace holovar::platform
