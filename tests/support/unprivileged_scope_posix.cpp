// Dropping the superuser's effective ids on POSIX, where permissions do not stop root.
#include <unistd.h>

#include "tests/support/unprivileged_scope.h"

namespace holovar::test_support {

namespace {

constexpr uid_t kNobodyUser = 65534;
constexpr gid_t kNobodyGroup = 65534;

}  // namespace

UnprivilegedScope::UnprivilegedScope() {
    if (::geteuid() != 0) return;
    if (::setegid(kNobodyGroup) != 0) return;
    if (::seteuid(kNobodyUser) != 0) {
        (void)::setegid(0);
        return;
    }
    switched_ = true;
}

UnprivilegedScope::~UnprivilegedScope() {
    if (!switched_) return;
    // The real ids stayed root's, so going back cannot be refused.
    (void)::seteuid(0);
    (void)::setegid(0);
}

}  // namespace holovar::test_support
