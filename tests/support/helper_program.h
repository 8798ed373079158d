// The helper programs that a test starts, found beside the test program itself: in the build, and
// in the test user's folder, where they are copied with it.
#pragma once

#include <string>
#include <string_view>

namespace holovar::test_support {

// The full path of the helper program `file_name` (HOLOVAR_HELPER_<NAME>) beside the running test
// program; throws std::runtime_error, which says so, when it is not there.
std::string HelperProgram(std::string_view file_name);

}  // namespace holovar::test_support
