// The system's half of the standard streams, private to platform/: what terminal_posix.cpp and
// terminal_win32.cpp give the portable terminal.cpp.
#pragma once

#include <cstdint>

#include "platform/native_file.h"

namespace holovar::platform::detail {

// Standard input's and standard output's handles.
NativeFile StandardInputFile();
NativeFile StandardOutputFile();

// Whether a write failed because the pipe's reader went away.
bool IsClosedPipe(std::uint32_t system_code);

// Ends the program at once and without a word, as a closed pipe ends tr.
[[noreturn]] void EndForClosedPipe();

}  // namespace holovar::platform::detail
