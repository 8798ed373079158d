// The run's conversion step: the input's bytes turned into the copy's, a chunk at a time.
#pragma once

#include <cstddef>
#include <cstdint>
#include <span>

#include "conversion/unaccent_bytes.h"

namespace holovar {

// Windows-1250 text, byte for byte through the letter table: each chunk gives as many bytes
// as it had, and nothing waits for the end of the input.
class UnaccentConverter {
  public:
    // The room in bytes that Convert needs for a chunk of `chunk_size` bytes.
    static constexpr std::size_t OutputRoomFor(std::size_t chunk_size) { return chunk_size; }

    // Converts `input` into the start of `output`, which has OutputRoomFor(input.size())
    // bytes at least; the bytes written.
    std::size_t Convert(std::span<const std::uint8_t> input, std::span<std::uint8_t> output) {
        UnaccentBytes(input.data(), input.size(), output.data());
        return input.size();
    }

    // After the last chunk: the bytes still owed to the copy, written to `output`.
    std::size_t Finish(std::span<std::uint8_t>) { return 0; }
};

}  // namespace holovar
