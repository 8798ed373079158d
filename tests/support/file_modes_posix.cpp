// File permissions and symbolic links on POSIX: the system's own calls.
#include "tests/support/file_modes.h"

#include "tests/support/temp_folder.h"

namespace holovar::test_support {

void SetPermissions(std::string_view path, std::filesystem::perms permissions) {
    std::filesystem::permissions(FileSystemPath(path), permissions);
}

void MakeSymbolicLink(std::string_view target, std::string_view link) {
    std::filesystem::create_symlink(FileSystemPath(target), FileSystemPath(link));
}

}  // namespace holovar::test_support
