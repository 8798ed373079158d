// Standard output and standard error of a console program, fed with Windows-1250 texts that
// are converted for the terminal: UTF-8 on POSIX, the console's own characters on Windows.
#pragma once

#include <string_view>

namespace holovar::platform {

enum class Stream { kOutput, kError };

bool IsTerminal(Stream stream);

// False when the stream did not take the text.
bool WriteText(Stream stream, std::string_view text);

}  // namespace holovar::platform
