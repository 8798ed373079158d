// What every version of the UTF-8 conversion shares: the steps of the plain loop, the plain loop
// from any place, which every version ends with, and the state that a version's plain steps
// start from; and the list of the versions, which the source for each kind of processor gives.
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

// The state after an ASCII character.
template <LetterSet kLetters>
constexpr Utf8State StateAfter(std::uint8_t ascii) {
    return {BaseAfter(kLetters, ascii)};
}

// Follows a byte that the copy keeps as it is, for the characters that a mark after them meets:
// they are decoded while a base waits for its marks, as strict UTF-8 (a byte that starts no
// valid sequence is a character of its own, a starter).
template <LetterSet kLetters>
[[gnu::always_inline]] inline void Follow(Utf8State& state, std::uint8_t byte) {
    if (state.awaited != 0) {
        if (byte >= state.next_lowest && byte <= state.next_highest) {
            const char32_t code_point = state.code_point << 6 | (byte & 0x3Fu);
            state.next_lowest = 0x80;
            state.next_highest = 0xBF;
            state.code_point = code_point;
            if (--state.awaited == 0) {
                state.code_point = 0;
                TakeCharacter(kLetters, state.base, code_point);
            }
            return;
        }
        state = {};  // cut short: its bytes are characters of their own
    }
    if (byte < 0x80) {
        state = StateAfter<kLetters>(byte);
        return;
    }
    if (state.base.letter == 0) return;  // nothing to follow until the next ASCII letter
    if (byte >= 0xC2 && byte <= 0xDF) {
        state.awaited = 1;
        state.code_point = byte & 0x1Fu;
    } else if (byte >= 0xE0 && byte <= 0xEF) {
        state.awaited = 2;
        state.code_point = byte & 0x0Fu;
        if (byte == 0xE0) state.next_lowest = 0xA0;   // no overlong forms
        if (byte == 0xED) state.next_highest = 0x9F;  // no surrogates
    } else if (byte >= 0xF0 && byte <= 0xF4) {
        state.awaited = 3;
        state.code_point = byte & 0x07u;
        if (byte == 0xF0) state.next_lowest = 0x90;
        if (byte == 0xF4) state.next_highest = 0x8F;  // nothing above U+10FFFF
    } else {
        state = {};
    }
}

// The plain letter of the pair of a lead of a letter and the continuation after it, or 0.
template <LetterSet kLetters>
[[gnu::always_inline]] inline std::uint8_t PlainLetterOfPair(std::uint8_t lead,
                                                             std::uint8_t continuation) {
    if (lead == 0xCC) return 0;
    return PlainLetterOf(kLetters, (char32_t{lead} & 0x1F) << 6 | (char32_t{continuation} & 0x3F));
}

// Takes the pair of a lead and a continuation that is no letter of the set: true when it is
// the mark that goes.
template <LetterSet kLetters>
[[gnu::always_inline]] inline bool TakePair(Utf8State& state, std::uint8_t lead,
                                            std::uint8_t continuation) {
    if (state.awaited != 0) state = {};  // a character cut short before it
    return TakeCharacter(kLetters, state.base,
                         (char32_t{lead} & 0x1F) << 6 | (char32_t{continuation} & 0x3F));
}

// The plain loop, from `read` and `written` on, with the state there; every version ends with
// it. The state after an ASCII byte is found only where a character that needs it follows.
template <LetterSet kLetters>
[[gnu::always_inline]] inline UnaccentStep UnaccentRest(const std::uint8_t* input,
                                                        std::size_t count, std::uint8_t* output,
                                                        Utf8State& state, bool more_follows,
                                                        std::size_t read, std::size_t written) {
    const std::size_t start = read;
    Utf8State current = state;
    const auto after_ascii = [&] { return read > start && input[read - 1] < 0x80; };
    while (read < count) {
        const std::uint8_t byte = input[read];
        if (byte < 0x80) {
            output[written++] = byte;
            ++read;
            continue;
        }
        if (read + 1 == count && more_follows && MayStartLetterOrMark(byte)) break;
        const std::uint8_t next = read + 1 < count ? input[read + 1] : 0;
        if (MayStartLetterOrMark(byte) && (next & 0xC0) == 0x80) {
            const std::uint8_t plain = PlainLetterOfPair<kLetters>(byte, next);
            if (plain != 0) {
                current = {};
                output[written++] = plain;
            } else {
                if (after_ascii()) current = StateAfter<kLetters>(input[read - 1]);
                if (!TakePair<kLetters>(current, byte, next)) {
                    output[written++] = byte;
                    output[written++] = next;
                }
            }
            read += 2;
            continue;
        }
        if (after_ascii()) current = StateAfter<kLetters>(input[read - 1]);
        output[written++] = byte;
        ++read;
        Follow<kLetters>(current, byte);
    }
    if (after_ascii()) current = StateAfter<kLetters>(input[read - 1]);
    state = current;
    return {read, written};
}

// The state at places of a call's input, for the plain steps of a version whose vectors went
// past the bytes before them: from the last ASCII byte before the place, or else from the
// last place found. The places asked for only go forward, so each byte is followed once. It
// keeps the state in the call's own.
template <LetterSet kLetters>
class StateFinder {
  public:
    // From the state before `input`.
    StateFinder(const std::uint8_t* input, Utf8State& state) : known_(input), state_(state) {}

    // The state before the byte at `place`.
    const Utf8State& At(const std::uint8_t* place) {
        const std::uint8_t* from = place;
        while (from > known_ && from[-1] >= 0x80) --from;
        if (from > known_) state_ = StateAfter<kLetters>(from[-1]);
        for (; from < place; ++from) Follow<kLetters>(state_, *from);
        known_ = place;
        return state_;
    }

    // The state before the byte at `place`, as the plain steps up to it left it.
    void Set(const std::uint8_t* place, const Utf8State& state) {
        known_ = place;
        state_ = state;
    }

  private:
    const std::uint8_t* known_;
    Utf8State& state_;
};

// The plain loop from the start of the buffer.
template <LetterSet kLetters>
[[gnu::flatten]] UnaccentStep Utf8UnaccentPlain(const std::uint8_t* input, std::size_t count,
                                                std::uint8_t* output, Utf8State& state,
                                                bool more_follows) {
    return UnaccentRest<kLetters>(input, count, output, state, more_follows, 0, 0);
}

// The versions this processor can run for `letters`, the plain loop first and the fastest last.
std::vector<Utf8UnaccentVersion> FindUtf8UnaccentVersions(LetterSet letters);

}  // namespace holovar
