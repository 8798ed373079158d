// Windows-1250, the encoding of language files without a byte-order mark, to and from UTF-16.
// Nothing is mapped to a look-alike: a character that Windows-1250 cannot hold becomes "?".
#pragma once

#include <string>
#include <string_view>

namespace holovar::platform {

std::u16string Utf16FromWindows1250(std::string_view text);
std::string Windows1250FromUtf16(std::u16string_view text);

}  // namespace holovar::platform
