// The version named in the environment, read once.
#include "conversion/kernel_choice.h"

#include <cstdlib>
#include <string>

namespace holovar {

std::string_view RequestedKernel() {
    static const std::string requested = [] {
        const char* value = std::getenv(kKernelVariable);
        return std::string(value != nullptr ? value : "");
    }();
    return requested;
}

}  // namespace holovar
