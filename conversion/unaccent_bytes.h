// The letter table applied to whole buffers: a plain loop, and vector versions for processors
// that have them, one of which is chosen once for the whole program.
#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <string_view>

namespace holovar {

// Writes UnaccentByte of each of the `count` bytes at `input` to `output`, which may be
// `input` itself.
using UnaccentBytesFunction = void (*)(const std::uint8_t* input, std::size_t count,
                                       std::uint8_t* output);

struct UnaccentBytesVersion {
    std::string_view name;
    UnaccentBytesFunction function;
};

// Every version this processor can run, the plain loop first and the fastest last. Each gives
// the same bytes.
std::span<const UnaccentBytesVersion> SupportedUnaccentBytesVersions();

// The fastest version this processor can run.
void UnaccentBytes(const std::uint8_t* input, std::size_t count, std::uint8_t* output);

}  // namespace holovar
