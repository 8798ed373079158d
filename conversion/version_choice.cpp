// The version named in the environment, read once.
#include "conversion/version_choice.h"

#include <cstdlib>
#include <string>

namespace holovar {

std::string_view RequestedVersion() {
    static const std::string requested = [] {
        const char* value = std::getenv(kLoopVersionVariable);
        return std::string(value != nullptr ? value : "");
    }();
    return requested;
}

}  // namespace holovar
