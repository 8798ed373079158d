// Sets an environment variable with setenv.
#include <cstdlib>
#include <stdexcept>
#include <string>

#include "tests/support/environment.h"

namespace holovar::test_support {

void SetEnvironment(const std::string& name, const std::string& value) {
    if (::setenv(name.c_str(), value.c_str(), 1) != 0) {
        throw std::runtime_error("cannot set " + name);
    }
}

}  // namespace holovar::test_support
