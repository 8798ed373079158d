// File permissions and symbolic links for the tests, made so that the system under test obeys
// them: a folder that takes no new files, a file nobody may read, a link to another file.
#pragma once

#include <filesystem>
#include <string_view>

namespace holovar::test_support {

// Gives the file or folder at `path` exactly `permissions` (of the owner, group and others).
void SetPermissions(std::string_view path, std::filesystem::perms permissions);

// Makes `link` a symbolic link to the file `target`.
void MakeSymbolicLink(std::string_view target, std::string_view link);

}  // namespace holovar::test_support
