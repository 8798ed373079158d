// Sets an environment variable in the block that CreateProcessW passes on.
#include <stdexcept>
#include <string>

#include "platform/win32.h"
#include "platform/win32_text.h"
#include "tests/support/environment.h"

namespace holovar::test_support {

void SetEnvironment(const std::string& name, const std::string& value) {
    if (::SetEnvironmentVariableW(platform::Wide(name).c_str(), platform::Wide(value).c_str()) ==
        0) {
        throw std::runtime_error("cannot set " + name);
    }
}

}  // namespace holovar::test_support
