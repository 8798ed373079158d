// The letters of a letter set in UTF-16 text made plain, a buffer at a time, code unit by code
// unit.
#pragma once

#include <cstddef>
#include <cstdint>

#include "conversion/combining_marks.h"
#include "conversion/letter_set.h"
#include "conversion/utf8_unaccent.h"

namespace holovar {

enum class ByteOrder { kLittleEndian, kBigEndian };

// What a call leaves to the next about the text before it: the letter that a combining mark
// could still make one of the set's, and a high surrogate after it whose pair the call's end
// cut.
struct Utf16State {
    MarkBase base;
    char16_t high_surrogate = 0;

    bool operator==(const Utf16State&) const = default;
};

// Converts the code units of the `count` bytes at `input` to `output`, which has room for
// `count` bytes: each letter of the set becomes its plain letter, and the combining mark that
// makes a plain letter before it one of them goes (combining_marks.h); every other unit is
// copied, unpaired surrogates too. `state` is what the text before the call left, and is kept
// up to date. An odd last byte is copied as it is, or with `more_follows` not read. With
// `changed`, the letters made plain are counted in it.
UnaccentStep Utf16Unaccent(const std::uint8_t* input, std::size_t count, std::uint8_t* output,
                           Utf16State& state, ByteOrder order, LetterSet letters, bool more_follows,
                           LetterCount* changed);

}  // namespace holovar
