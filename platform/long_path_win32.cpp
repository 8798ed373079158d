// GetFullPathNameW makes the path absolute exactly as the file calls would without the prefix,
// so that the prefix, which turns that off, changes no path's meaning.
#include "platform/long_path_win32.h"

#include "platform/win32.h"
#include "platform/win32_text.h"

namespace holovar::platform {

std::wstring WideFilePath(std::string_view path) {
    const std::wstring wide = Wide(path);
    // "\\?\" and "\\.\" (a device's) paths are taken as they stand already.
    if (wide.starts_with(LR"(\\?\)") || wide.starts_with(LR"(\\.\)")) return wide;
    std::wstring full(MAX_PATH, L'\0');
    for (;;) {
        const DWORD length =
            ::GetFullPathNameW(wide.c_str(), static_cast<DWORD>(full.size()), full.data(), nullptr);
        if (length == 0) return wide;
        if (length < full.size()) {
            full.resize(length);
            break;
        }
        // Too small: `length` is the size needed, its ending null included.
        full.resize(length);
    }
    if (full.starts_with(LR"(\\?\)") || full.starts_with(LR"(\\.\)")) return full;
    if (full.starts_with(LR"(\\)")) return LR"(\\?\UNC\)" + full.substr(2);
    return LR"(\\?\)" + full;
}

}  // namespace holovar::platform
