// The full file name of the running program, as Windows-1250 bytes.
#pragma once

#include <string>

namespace holovar::platform {

std::string ProgramFileName();

}  // namespace holovar::platform
