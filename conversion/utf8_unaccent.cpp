// UTF-8 made plain: the plain loop, and the fastest version this processor can run, chosen once.
#include "conversion/utf8_unaccent.h"

#include <vector>

#include "conversion/utf8_unaccent_versions.h"

namespace holovar {

[[gnu::flatten]] UnaccentStep Utf8UnaccentPlain(const std::uint8_t* input, std::size_t count,
                                                std::uint8_t* output, std::uint8_t& previous,
                                                bool more_follows) {
    return UnaccentRest(input, count, output, previous, more_follows, 0, 0);
}

std::span<const Utf8UnaccentVersion> SupportedUtf8UnaccentVersions() {
    static const std::vector<Utf8UnaccentVersion> versions = FindUtf8UnaccentVersions();
    return versions;
}

UnaccentStep Utf8Unaccent(const std::uint8_t* input, std::size_t count, std::uint8_t* output,
                          std::uint8_t& previous, bool more_follows) {
    static const Utf8UnaccentFunction fastest = SupportedUtf8UnaccentVersions().back().function;
    return fastest(input, count, output, previous, more_follows);
}

}  // namespace holovar
