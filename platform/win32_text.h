// The program's Windows-1250 texts as the UTF-16 that the W functions of Win32 take, and back.
#pragma once

#include <string>
#include <string_view>

#include "platform/windows1250.h"

namespace holovar::platform {

inline std::wstring Wide(std::string_view text) {
    const std::u16string utf16 = Utf16FromWindows1250(text);
    return std::wstring(utf16.begin(), utf16.end());
}

inline std::string Narrow(std::wstring_view text) {
    return Windows1250FromUtf16(std::u16string(text.begin(), text.end()));
}

}  // namespace holovar::platform
