// The letter table applied to whole buffers: the plain loop, and the fastest version this
// processor can run, chosen once.
#include "conversion/unaccent_bytes.h"

#include <vector>

#include "conversion/unaccent.h"
#include "conversion/unaccent_bytes_versions.h"

namespace holovar {

void UnaccentBytesPlain(const std::uint8_t* input, std::size_t count, std::uint8_t* output) {
    for (std::size_t i = 0; i < count; ++i) output[i] = UnaccentByte(input[i]);
}

std::span<const UnaccentBytesVersion> SupportedUnaccentBytesVersions() {
    static const std::vector<UnaccentBytesVersion> versions = FindUnaccentBytesVersions();
    return versions;
}

void UnaccentBytes(const std::uint8_t* input, std::size_t count, std::uint8_t* output) {
    static const UnaccentBytesFunction fastest = SupportedUnaccentBytesVersions().back().function;
    fastest(input, count, output);
}

}  // namespace holovar
