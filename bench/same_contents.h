// Whether two files hold the same bytes.
#pragma once

#include <string>

namespace holovar::bench {

// False as well when either file cannot be read.
bool SameContents(const std::string& path, const std::string& other_path);

}  // namespace holovar::bench
