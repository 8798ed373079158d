// The texts of POSIX errors, named as the Windows run-time library names them.
#include <cerrno>

#include "platform/io_error.h"

namespace holovar::platform {

std::string IoErrorText(std::uint32_t system_code) {
    switch (system_code) {
        case ENOENT:
        case ENOTDIR:
            return "File not found";
        case EACCES:
        case EPERM:
        case EISDIR:
        case EROFS:
            return "File access denied";
        case ENOSPC:
        case EDQUOT:
        case EFBIG:
            return "Disk full";
        case ETXTBSY:
            return "File is in use by another program";
        default:
            return "I/O error " + std::to_string(system_code);
    }
}

void ThrowLastIoError() { ThrowIoError(static_cast<std::uint32_t>(errno)); }

}  // namespace holovar::platform
