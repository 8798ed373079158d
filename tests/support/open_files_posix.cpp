// The process's descriptors, each compared with the file by its device and inode.
#include <filesystem>
#include <system_error>

#include "tests/support/open_files.h"
#include "tests/support/temp_folder.h"

namespace holovar::test_support {

bool IsHeldOpen(std::string_view path) {
    const std::filesystem::path file = FileSystemPath(path);
    for (const auto& descriptor : std::filesystem::directory_iterator("/proc/self/fd")) {
        // A descriptor closed meanwhile (the listing's own, say) is no file.
        std::error_code gone;
        if (std::filesystem::equivalent(descriptor.path(), file, gone)) return true;
    }
    return false;
}

}  // namespace holovar::test_support
