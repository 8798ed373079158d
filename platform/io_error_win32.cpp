// The texts of Windows errors: the commonest as the run-time library names them, the rest in
// the system's own words.
#include <string_view>

#include "platform/io_error.h"
#include "platform/win32.h"
#include "platform/win32_text.h"

namespace holovar::platform {

namespace {

// The system's message for `code` without its full stop and line end; its number where the
// system has no message.
std::string SystemMessage(std::uint32_t code) {
    wchar_t buffer[512] = {};
    const DWORD length =
        ::FormatMessageW(FORMAT_MESSAGE_FROM_SYSTEM | FORMAT_MESSAGE_IGNORE_INSERTS, nullptr, code,
                         0, buffer, static_cast<DWORD>(std::size(buffer)), nullptr);
    std::wstring_view text(buffer, length);
    while (!text.empty() && (text.back() == L'\n' || text.back() == L'\r' || text.back() == L'.' ||
                             text.back() == L' ')) {
        text.remove_suffix(1);
    }
    if (text.empty()) return "System error " + std::to_string(code);
    return Narrow(text);
}

}  // namespace

std::string IoErrorText(std::uint32_t system_code) {
    switch (system_code) {
        case ERROR_FILE_NOT_FOUND:
        case ERROR_PATH_NOT_FOUND:
        case ERROR_INVALID_NAME:
        case ERROR_BAD_NETPATH:
        case ERROR_INVALID_DRIVE:
            return std::string(kFileNotFoundText);
        case ERROR_ACCESS_DENIED:
        case ERROR_WRITE_PROTECT:
            return std::string(kAccessDeniedText);
        case ERROR_DISK_FULL:
        case ERROR_HANDLE_DISK_FULL:
            return std::string(kDiskFullText);
        case ERROR_SHARING_VIOLATION:
        case ERROR_LOCK_VIOLATION:
            return std::string(kFileInUseText);
        case kErrorDirectoryNotSupported:
            return std::string(kIsADirectoryText);
        default:
            return SystemMessage(system_code);
    }
}

void ThrowLastIoError() { ThrowIoError(GetLastError()); }

}  // namespace holovar::platform
