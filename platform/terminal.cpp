// The filter's standard output, the same on every system.
#include "platform/terminal.h"

#include "platform/byte_file_system.h"
#include "platform/io_error.h"
#include "platform/terminal_system.h"

namespace holovar::platform {

void StandardOutput::Write(std::span<const std::uint8_t> bytes) {
    try {
        while (!bytes.empty()) {
            bytes = bytes.subspan(
                detail::WriteSome(detail::StandardOutputFile(), bytes.data(), bytes.size()));
        }
    } catch (const IoError& error) {
        // Nothing more of the copy is wanted, and no copy into a file is under way meanwhile.
        if (detail::IsClosedPipe(error.SystemCode())) detail::EndForClosedPipe();
        failed_ = true;
        throw;
    }
}

std::optional<FileIdentity> StandardOutput::RegularFileIdentity() const {
    return detail::RegularFileIdentity(detail::StandardOutputFile());
}

std::optional<FileIdentity> StandardInputIdentity() {
    return detail::RegularFileIdentity(detail::StandardInputFile());
}

}  // namespace holovar::platform
