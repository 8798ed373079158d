// Sets a variable of this process's environment, which the programs it starts inherit.
#pragma once

#include <string>

namespace holovar::test_support {

// Throws std::runtime_error when the system refuses.
void SetEnvironment(const std::string& name, const std::string& value);

}  // namespace holovar::test_support
