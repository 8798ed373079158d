// File permissions and symbolic links under Wine, where the Windows tests run. Wine keeps a
// folder open to new files whatever its read-only flag, cannot take a file's read permission
// away, and makes no symbolic link (CreateSymbolicLinkW does nothing and answers success), so
// the Unix side of the same files does it, through the Unix programs that Wine can start.
#include <filesystem>
#include <string>

#include "tests/support/file_modes.h"
#include "tests/support/unix_side_win32.h"

namespace holovar::test_support {

void SetPermissions(std::string_view path, std::filesystem::perms permissions) {
    const auto mode = static_cast<unsigned>(permissions & std::filesystem::perms::all);
    RunOnUnixSide("chmod " + std::to_string(mode >> 6) + std::to_string((mode >> 3) & 7) +
                  std::to_string(mode & 7) + " " + QuotedUnixName(path));
}

void MakeSymbolicLink(std::string_view target, std::string_view link) {
    RunOnUnixSide("ln -s " + QuotedUnixName(target) + " " + QuotedUnixName(link));
}

}  // namespace holovar::test_support
