// The program's texts (UTF-8, and WTF-8 for the file names Windows gives) as the UTF-16 that
// the W functions of Win32 take, and back. Both ways are exact: every name that Windows allows,
// unpaired surrogates included, comes back as it was.
#pragma once

#include <string>
#include <string_view>

#include "platform/utf8.h"

namespace holovar::platform {

inline std::wstring Wide(std::string_view text) {
    const std::u16string utf16 = Utf16FromWtf8(text);
    return std::wstring(utf16.begin(), utf16.end());
}

inline std::string Narrow(std::wstring_view text) {
    return Wtf8FromUtf16(std::u16string(text.begin(), text.end()));
}

}  // namespace holovar::platform
