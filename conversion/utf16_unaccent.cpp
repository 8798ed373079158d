// UTF-16 made plain, a code unit at a time: no letter or mark needs more than one unit, and only
// the marks' blocking needs the characters of two.
#include "conversion/utf16_unaccent.h"

#include "conversion/letter_code_points.h"

namespace holovar {

namespace {

constexpr bool IsHighSurrogate(char16_t unit) { return unit >= 0xD800 && unit <= 0xDBFF; }
constexpr bool IsLowSurrogate(char16_t unit) { return unit >= 0xDC00 && unit <= 0xDFFF; }

// Whether `unit` goes: the state taken on to after it.
bool Take(Utf16State& state, LetterSet letters, char16_t unit) {
    if (unit < 0x80) {
        state = {BaseAfter(letters, static_cast<std::uint8_t>(unit))};
        return false;
    }
    if (state.high_surrogate != 0) {
        const char16_t high = state.high_surrogate;
        state.high_surrogate = 0;
        if (IsLowSurrogate(unit)) {
            TakeCharacter(letters, state.base,
                          0x10000 + ((char32_t{high} - 0xD800) << 10) + (unit - 0xDC00));
            return false;
        }
        state = {};  // an unpaired surrogate, a character of its own
    }
    if (IsHighSurrogate(unit)) {
        if (state.base.letter != 0) state.high_surrogate = unit;
        return false;
    }
    return TakeCharacter(letters, state.base, unit);
}

}  // namespace

UnaccentStep Utf16Unaccent(const std::uint8_t* input, std::size_t count, std::uint8_t* output,
                           Utf16State& state, ByteOrder order, LetterSet letters, bool more_follows,
                           LetterCount* changed) {
    const bool little = order == ByteOrder::kLittleEndian;
    std::size_t read = 0;
    std::size_t written = 0;
    for (; read + 2 <= count; read += 2) {
        const std::uint8_t first = input[read];
        const std::uint8_t second = input[read + 1];
        const auto unit = static_cast<char16_t>(little ? first | second << 8 : first << 8 | second);
        const std::uint8_t plain = PlainLetterOf(letters, unit);
        if (plain != 0) {
            state = {};
            output[written++] = little ? plain : 0;
            output[written++] = little ? 0 : plain;
        } else if (!Take(state, letters, unit)) {
            output[written++] = first;
            output[written++] = second;
            continue;
        }
        if (changed != nullptr) ++changed->changed;  // a letter made plain, or its mark gone
    }
    if (read < count && !more_follows) output[written++] = input[read++];
    return {read, written};
}

}  // namespace holovar
