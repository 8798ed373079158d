// What every version of the buffer loop over the letter table shares: the plain loop, which the
// vector versions end with, and the list of the versions, which the source for each kind of
// processor gives.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include "conversion/unaccent_bytes.h"

namespace holovar {

void UnaccentBytesPlain(const std::uint8_t* input, std::size_t count, std::uint8_t* output);

// The versions this processor can run, the plain loop first and the fastest last.
std::vector<UnaccentBytesVersion> FindUnaccentBytesVersions();

}  // namespace holovar
