// Lets a test see file permissions stop it: for the scope's lifetime, a process running as the
// POSIX superuser acts as the user "nobody" (effective ids only, so it can return).
#pragma once

namespace holovar::test_support {

class UnprivilegedScope {
  public:
    // Where the switch is not possible, the test goes on as the user it is: it must check
    // whether permissions stop it before relying on them.
    UnprivilegedScope();
    ~UnprivilegedScope();
    UnprivilegedScope(const UnprivilegedScope&) = delete;
    UnprivilegedScope& operator=(const UnprivilegedScope&) = delete;

  private:
    bool switched_ = false;
};

}  // namespace holovar::test_support
