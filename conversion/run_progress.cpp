// The progress's figures: the step and the caption.
#include "conversion/run_progress.h"

#include <cmath>

#include "conversion/product_name.h"

namespace holovar {

std::uint64_t ProgressStepFor(std::uint64_t size) {
    return static_cast<std::uint64_t>(static_cast<double>(size) / 20.0);
}

std::string ProgressCaption(std::uint64_t done, std::uint64_t size) {
    // nearbyint rounds in the default mode, to nearest with halves to even: 12.5 gives 12.
    const double percentage =
        std::nearbyint(static_cast<double>(done) / static_cast<double>(size) * 100.0);
    std::string caption(kProductName);
    caption += " (";
    caption += std::to_string(static_cast<std::int64_t>(percentage));
    caption += "%)";
    return caption;
}

}  // namespace holovar
