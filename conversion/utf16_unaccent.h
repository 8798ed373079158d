// The letters of a letter set in UTF-16 text made plain, a buffer at a time, code unit by code
// unit.
#pragma once

#include <cstddef>
#include <cstdint>

#include "conversion/letter_set.h"
#include "conversion/utf8_unaccent.h"

namespace holovar {

enum class ByteOrder { kLittleEndian, kBigEndian };

// Converts the code units of the `count` bytes at `input` to `output`, which has room for
// `count` bytes: each letter of the set becomes its plain letter, and a combining mark that
// makes the unit before it one of them is dropped; every other unit is copied, unpaired
// surrogates too. `previous` is the unit written last before the call, and is kept up to date.
// An odd last byte is copied as it is, or with `more_follows` not read. With `changed`, the
// letters made plain are counted in it.
UnaccentStep Utf16Unaccent(const std::uint8_t* input, std::size_t count, std::uint8_t* output,
                           char16_t& previous, ByteOrder order, LetterSet letters,
                           bool more_follows, LetterCount* changed);

}  // namespace holovar
