// The parts of the byte files that are the same on every system.
#include "platform/byte_file.h"

#include "platform/io_error.h"

namespace holovar::platform {

void detail::Abandon(NativeFile file, const std::uint8_t* bytes, std::size_t count) {
    try {
        while (count > 0) {
            const std::size_t written = WriteSome(file, bytes, count);
            bytes += written;
            count -= written;
        }
    } catch (const IoError&) {
        // The run is already ending with an earlier failure, which is the one to report.
    }
    Release(file);
}

std::optional<std::string> TryReadWholeFile(std::string_view path) {
    if (!IsExistingFile(path)) return std::nullopt;
    try {
        ByteReader file(path);
        std::string contents;
        while (!file.AtEnd()) contents += static_cast<char>(file.Read());
        file.Close();
        return contents;
    } catch (const IoError&) {
        return std::nullopt;
    }
}

}  // namespace holovar::platform
