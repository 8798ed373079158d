// What every version of the UTF-8 conversion shares: the step for a byte of 0x80 and above and
// the plain loop from any place, which every version ends with; and the list of the versions,
// which the source for each kind of processor gives.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include "conversion/letter_code_points.h"
#include "conversion/letter_set.h"
#include "conversion/utf8_unaccent.h"

namespace holovar {

// The lead bytes of the letters (C3 to C5) and of the marks (CC): only these may be held back at
// the end of a buffer.
constexpr bool MayStartLetterOrMark(std::uint8_t byte) {
    return (byte >= 0xC3 && byte <= 0xC5) || byte == 0xCC;
}

// What becomes of a byte of 0x80 and above that `next` follows; `before()` gives the byte
// written last, which only a mark needs.
struct ByteStep {
    std::size_t read;
    std::size_t written;  // 1: `plain`, or the byte itself when one is read
    std::uint8_t plain;
};

template <LetterSet kLetters, class Before>
[[gnu::always_inline]] inline ByteStep StepAt(std::uint8_t byte, std::uint8_t next, Before before) {
    if ((next & 0xC0) != 0x80) return {1, 1, byte};
    const char32_t code_point = (char32_t{byte} & 0x1F) << 6 | (char32_t{next} & 0x3F);
    const std::uint8_t plain =
        byte >= 0xC3 && byte <= 0xC5 ? PlainLetterOf(kLetters, code_point) : 0;
    if (plain != 0) return {2, 1, plain};
    if (byte == 0xCC && MakesLetter(kLetters, before(), code_point)) [[unlikely]]
        return {2, 0, 0};
    return {1, 1, byte};
}

// The plain loop, from `read` and `written` on; every version ends with it. With `kCounting`,
// it counts the letters made plain in `*letters`.
template <LetterSet kLetters, bool kCounting = false>
[[gnu::always_inline]] inline UnaccentStep UnaccentRest(const std::uint8_t* input,
                                                        std::size_t count, std::uint8_t* output,
                                                        std::uint8_t& previous, bool more_follows,
                                                        std::size_t read, std::size_t written,
                                                        LetterCount* letters = nullptr) {
    while (read < count) {
        const std::uint8_t byte = input[read];
        if (byte < 0x80) {
            output[written++] = byte;
            ++read;
            if constexpr (kCounting) letters->last_counted = false;
            continue;
        }
        if (read + 1 == count) {
            if (more_follows && MayStartLetterOrMark(byte)) break;
            output[written++] = byte;
            ++read;
            if constexpr (kCounting) letters->last_counted = false;
            break;
        }
        const ByteStep step = StepAt<kLetters>(
            byte, input[read + 1], [&] { return written > 0 ? output[written - 1] : previous; });
        if (step.written == 1) output[written++] = step.plain;
        read += step.read;
        if constexpr (kCounting) {
            const bool changed = step.read == 2;  // a letter made plain or a mark dropped
            // A dropped mark after a counted letter is that letter's.
            if (changed && (step.written == 1 || !letters->last_counted)) ++letters->changed;
            letters->last_counted = changed;
        }
    }
    if (written > 0) previous = output[written - 1];
    return {read, written};
}

// The plain loop from the start of the buffer.
template <LetterSet kLetters>
[[gnu::flatten]] UnaccentStep Utf8UnaccentPlain(const std::uint8_t* input, std::size_t count,
                                                std::uint8_t* output, std::uint8_t& previous,
                                                bool more_follows) {
    return UnaccentRest<kLetters>(input, count, output, previous, more_follows, 0, 0);
}

// `make.template operator()<kLetters>()` for `letters`: a template for each set, chosen once.
template <class Make>
auto ForEachLetterSet(LetterSet letters, Make make) {
    return letters == LetterSet::kCzech ? make.template operator()<LetterSet::kCzech>()
                                        : make.template operator()<LetterSet::kCentralEuropean>();
}

// The versions this processor can run for `letters`, the plain loop first and the fastest last.
std::vector<Utf8UnaccentVersion> FindUtf8UnaccentVersions(LetterSet letters);

}  // namespace holovar
