// Standard output and standard error of a console program, fed with the program's texts: on
// POSIX their bytes as they are; on Windows UTF-16 to a console and UTF-8 to a pipe or a file.
#pragma once

#include <string_view>

namespace holovar::platform {

enum class Stream { kOutput, kError };

bool IsTerminal(Stream stream);

// False when the stream did not take the text.
bool WriteText(Stream stream, std::string_view text);

}  // namespace holovar::platform
