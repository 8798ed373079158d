// On Windows a process cannot switch to another user for a while; under Wine, file permissions
// are those of the Unix user that runs Wine.
#include "tests/support/unprivileged_scope.h"

namespace holovar::test_support {

UnprivilegedScope::UnprivilegedScope() = default;
UnprivilegedScope::~UnprivilegedScope() = default;

}  // namespace holovar::test_support
