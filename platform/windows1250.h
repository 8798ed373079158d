// Exact conversions between the program's Windows-1250 texts and the encodings of the screen,
// the file system and the terminal. Nothing is mapped to a look-alike: a character that
// Windows-1250 cannot hold becomes "?", which names no file on Windows.
#pragma once

#include <string>
#include <string_view>

namespace holovar::platform {

std::u16string Utf16FromWindows1250(std::string_view text);
std::string Windows1250FromUtf16(std::u16string_view text);
std::string Utf8FromWindows1250(std::string_view text);

}  // namespace holovar::platform
