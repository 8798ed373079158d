// The letters of a letter set in UTF-8 text made plain, a buffer at a time: a plain loop, and
// vector versions that copy runs of ASCII bytes whole, one of which is chosen once for the
// program.
#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <string_view>

#include "conversion/combining_marks.h"
#include "conversion/letter_set.h"

namespace holovar {

// What a call took from its input and gave to its output.
struct UnaccentStep {
    std::size_t read;
    std::size_t written;
};

// The letters made plain so far, for a report: a precomposed letter, or a letter written with
// its plain letter and the mark that went, counts one.
struct LetterCount {
    std::uint64_t changed = 0;
};

// What a call leaves to the next about the text before it: the letter that a combining mark
// could still make one of the set's, and a character after it that the call's end cut.
struct Utf8State {
    MarkBase base;
    // While a character after the base is cut: its continuation bytes still to come, the range
    // the next one must lie in, and the code point's bits so far.
    std::uint8_t awaited = 0;
    std::uint8_t next_lowest = 0x80;
    std::uint8_t next_highest = 0xBF;
    char32_t code_point = 0;

    bool operator==(const Utf8State&) const = default;
};

// Converts up to `count` bytes at `input` to `output`, which has room for `count` bytes. Each
// of the set's letters becomes its plain letter, and the combining mark that makes a plain
// letter before it one of them goes (combining_marks.h); every other byte is copied. `state`
// is what the text before the call left, and is kept up to date. With `more_follows`, a last
// byte that may start a letter or a mark is not read: the next call gets it again.
using Utf8UnaccentFunction = UnaccentStep (*)(const std::uint8_t* input, std::size_t count,
                                              std::uint8_t* output, Utf8State& state,
                                              bool more_follows);

// The letters that a call made plain, from the bytes it read and its step, whichever version
// made it: a precomposed letter of the set gives one byte for its two, and a mark that goes
// none for its two. Counting costs the loops nothing, and the copy that -v reports on is made
// by the version that runs without -v.
std::uint64_t Utf8LettersChanged(LetterSet letters, const std::uint8_t* input, UnaccentStep step);

struct Utf8UnaccentVersion {
    std::string_view name;
    Utf8UnaccentFunction function;
};

// Every version this processor can run for `letters`, the plain loop first and the fastest
// last. Each gives the same bytes.
std::span<const Utf8UnaccentVersion> SupportedUtf8UnaccentVersions(LetterSet letters);

// The version that conversions use: the fastest this processor can run, or the one that
// HOLOVAR_LOOP_VERSION asks for (version_choice.h). Its name says which ran.
const Utf8UnaccentVersion& ChosenUtf8UnaccentVersion(LetterSet letters);

}  // namespace holovar
