// The parts of the byte files that are the same on every system.
#include "platform/byte_file.h"

#include "platform/io_error.h"

namespace holovar::platform {

std::optional<std::string> TryReadWholeFile(std::string_view path) {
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
