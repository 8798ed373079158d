// The texts of POSIX errors: the commonest named as the Windows run-time library names them,
// the rest in the system's own words.
#include <cerrno>
#include <cstring>

#include "platform/io_error.h"

namespace holovar::platform {

std::string IoErrorText(std::uint32_t system_code) {
    switch (system_code) {
        case ENOENT:
        case ENOTDIR:
            return std::string(kFileNotFoundText);
        case EACCES:
        case EPERM:
        case EROFS:
            return std::string(kAccessDeniedText);
        case ENOSPC:
        case EDQUOT:
        case EFBIG:
            return std::string(kDiskFullText);
        case ETXTBSY:
            return std::string(kFileInUseText);
        case EISDIR:
            return std::string(kIsADirectoryText);
        default: {
            char buffer[256] = {};
            // The GNU strerror_r, which may give a text of its own instead of the buffer.
            return ::strerror_r(static_cast<int>(system_code), buffer, sizeof buffer);
        }
    }
}

void ThrowLastIoError() { ThrowIoError(static_cast<std::uint32_t>(errno)); }

}  // namespace holovar::platform
