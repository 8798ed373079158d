// The texts of Windows errors, as the run-time library names them.
#include "platform/io_error.h"
#include "platform/win32.h"

namespace holovar::platform {

std::string IoErrorText(std::uint32_t system_code) {
    switch (system_code) {
        case ERROR_FILE_NOT_FOUND:
        case ERROR_PATH_NOT_FOUND:
        case ERROR_INVALID_NAME:
        case ERROR_BAD_NETPATH:
        case ERROR_INVALID_DRIVE:
            return "File not found";
        case ERROR_ACCESS_DENIED:
        case ERROR_WRITE_PROTECT:
            return "File access denied";
        case ERROR_DISK_FULL:
        case ERROR_HANDLE_DISK_FULL:
            return "Disk full";
        case ERROR_SHARING_VIOLATION:
        case ERROR_LOCK_VIOLATION:
            return "File is in use by another program";
        default:
            return "I/O error " + std::to_string(system_code);
    }
}

void ThrowLastIoError() { ThrowIoError(GetLastError()); }

}  // namespace holovar::platform
