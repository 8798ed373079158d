// On POSIX the program's paths are the file system's own bytes.
#include "tests/support/temp_folder.h"

namespace holovar::test_support {

std::filesystem::path FileSystemPath(std::string_view path) {
    return std::filesystem::path(std::string(path));
}

std::string ProgramPath(const std::filesystem::path& path) { return path.native(); }

}  // namespace holovar::test_support
