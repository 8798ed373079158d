// On Windows the file system names files in UTF-16; the program's paths are WTF-8.
#include "platform/win32_text.h"
#include "tests/support/temp_folder.h"

namespace holovar::test_support {

std::filesystem::path FileSystemPath(std::string_view path) {
    return std::filesystem::path(platform::Wide(path));
}

std::string ProgramPath(const std::filesystem::path& path) {
    return platform::Narrow(path.native());
}

}  // namespace holovar::test_support
