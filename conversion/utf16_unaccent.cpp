// UTF-16 made plain, a code unit at a time: no letter or mark needs more than one unit.
#include "conversion/utf16_unaccent.h"

#include "conversion/letter_code_points.h"

namespace holovar {

UnaccentStep Utf16Unaccent(const std::uint8_t* input, std::size_t count, std::uint8_t* output,
                           char16_t& previous, ByteOrder order, LetterSet letters,
                           bool more_follows, LetterCount* changed) {
    const bool little = order == ByteOrder::kLittleEndian;
    std::size_t read = 0;
    std::size_t written = 0;
    for (; read + 2 <= count; read += 2) {
        const std::uint8_t first = input[read];
        const std::uint8_t second = input[read + 1];
        const auto unit = static_cast<char16_t>(little ? first | second << 8 : first << 8 | second);
        const bool dropped = MakesLetter(letters, previous, unit);
        const std::uint8_t plain = dropped ? 0 : PlainLetterOf(letters, unit);
        if (changed != nullptr) {
            // A dropped mark after a counted letter is that letter's.
            if (plain != 0 || (dropped && !changed->last_counted)) ++changed->changed;
            changed->last_counted = dropped || plain != 0;
        }
        if (dropped) continue;
        if (plain != 0) {
            previous = plain;
            output[written++] = little ? plain : 0;
            output[written++] = little ? 0 : plain;
        } else {
            previous = unit;
            output[written++] = first;
            output[written++] = second;
        }
    }
    if (read < count && !more_follows) output[written++] = input[read++];
    return {read, written};
}

}  // namespace holovar
