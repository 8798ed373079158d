// A letter table applied to whole buffers: a plain loop, and vector versions for processors
// that have them, one of which is chosen once for the whole program.
#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <string_view>

#include "conversion/letter_set.h"
#include "conversion/unaccent.h"

namespace holovar {

// Writes the table's byte for each of the `count` bytes at `input` to `output`, which may be
// `input` itself.
using UnaccentBytesFunction = void (*)(const std::uint8_t* input, std::size_t count,
                                       std::uint8_t* output);

struct UnaccentBytesVersion {
    std::string_view name;
    UnaccentBytesFunction function;
};

// Every version this processor can run for the table of `page` and `letters`, the plain loop
// first and the fastest last. Each gives the same bytes.
std::span<const UnaccentBytesVersion> SupportedUnaccentBytesVersions(CodePage page,
                                                                     LetterSet letters);

// The version that conversions use: the fastest this processor can run, or the one that
// HOLOVAR_LOOP_VERSION asks for (version_choice.h). Its name says which ran.
const UnaccentBytesVersion& ChosenUnaccentBytesVersion(CodePage page, LetterSet letters);

}  // namespace holovar
