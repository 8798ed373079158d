// Paths for the file calls of Win32, of any length that the system holds: without the "\\?\"
// prefix, Windows refuses a path longer than MAX_PATH (260) unless a setting of the whole
// machine allows it.
#pragma once

#include <string>
#include <string_view>

namespace holovar::platform {

// `path` (WTF-8) as the UTF-16 of a file call: made absolute against the current folder as
// Windows makes it (resolving "." and "..", "/" as "\", and the trailing dots and blanks that
// a name loses), then given the prefix "\\?\", or "\\?\UNC\" for a share. A path that has a
// prefix already, a device's, or one that cannot be made absolute is left as it is, for the
// call to take or refuse.
std::wstring WideFilePath(std::string_view path);

}  // namespace holovar::platform
