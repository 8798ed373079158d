// File names that the system holds and a program of Windows-1250 texts would lose: each as the
// program's text, so that a test can name a file, a folder or the program's own folder with it.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace holovar::test_support {

struct UnusualName {
    std::string what;
    std::string name;  // a name without separators or a dot
    // For a name that holovar-cli's messages show in the shell's quoting, as it is not UTF-8:
    // the name as it stands between the quotes, so that NAME/NAME.txt shows as
    // "'" + quoted + "/" + quoted + ".txt'". Empty for a name shown as it is.
    std::string quoted = {};
};

// On Windows: Cyrillic, an emoji (a surrogate pair) and an unpaired surrogate. On POSIX:
// Cyrillic, bytes that are not UTF-8, and letters decomposed into a letter and its accent.
std::vector<UnusualName> UnusualNames();

// Prints a test's figures line: how many names went `tried`, and which names the file system
// refused (Wine refuses an unpaired surrogate), each by what it has.
void PrintNameFigures(std::string_view tried, int count, const std::vector<std::string>& refused);

}  // namespace holovar::test_support
