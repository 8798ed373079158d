// The run's figures: the input's size, the progress step and the progress caption.
#include "conversion/conversion_run.h"

#include <cmath>

namespace holovar {

void detail::ThrowOutputIsInput() { throw platform::IoError(std::string(kOutputIsInputText), 0); }

std::uint64_t InputByteCount(std::string_view path) {
    platform::ByteReader file(path);
    const std::uint64_t size = file.Size();
    file.Close();
    return size;
}

std::uint64_t ProgressStepFor(std::uint64_t size) {
    return static_cast<std::uint64_t>(static_cast<double>(size) / 20.0);
}

std::string ProgressCaption(std::uint64_t counter, std::uint64_t size) {
    // nearbyint rounds in the default mode, to nearest with halves to even: 12.5 gives 12.
    const double percentage =
        std::nearbyint(static_cast<double>(counter) / static_cast<double>(size) * 100.0);
    std::string caption(kProductName);
    caption += " (";
    caption += std::to_string(static_cast<std::int64_t>(percentage));
    caption += "%)";
    return caption;
}

}  // namespace holovar
