// The full file name of the running program: the system's bytes on POSIX, WTF-8 on Windows.
#pragma once

#include <string>

namespace holovar::platform {

std::string ProgramFileName();

}  // namespace holovar::platform
