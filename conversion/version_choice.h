// Which version of the conversion loops a run uses: the fastest this processor runs, or at most
// the one that the environment variable HOLOVAR_LOOP_VERSION names, so that tests and measurements
// reach every version the processor has.
#pragma once

#include <array>
#include <cstddef>
#include <span>
#include <string_view>

namespace holovar {

inline constexpr const char* kLoopVersionVariable = "HOLOVAR_LOOP_VERSION";

// The versions' names, from the plainest to the fastest; a loop has some of them.
inline constexpr std::array<std::string_view, 6> kVersionNames = {
    "plain", "sse2", "ssse3", "avx2", "avx512vbmi", "avx512vbmi2"};

// The place of `name` in kVersionNames, or kVersionNames.size() for a name not there.
constexpr std::size_t VersionRank(std::string_view name) {
    std::size_t rank = 0;
    while (rank < kVersionNames.size() && kVersionNames[rank] != name) ++rank;
    return rank;
}

// Of the versions a processor runs, the plain loop first and the fastest last, the fastest not
// above `requested`. A name that is not a version's, or none, asks for the fastest; a version
// this processor cannot run gives the fastest below it.
template <class Version>
const Version& ChooseVersion(std::span<const Version> versions, std::string_view requested) {
    const std::size_t limit = VersionRank(requested);
    const Version* chosen = &versions.front();
    for (const Version& version : versions) {
        if (limit == kVersionNames.size() || VersionRank(version.name) <= limit) chosen = &version;
    }
    return *chosen;
}

// The variable's value, read once for the whole program; empty when it is not set.
std::string_view RequestedVersion();

}  // namespace holovar
