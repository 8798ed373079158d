// Which combining mark after a plain letter goes: the one that canonical composition would join
// to the letter to make one of the set's letters. A mark joins the letter before it unless a
// mark between them has a combining class as high as its own; a starter between them ends
// the letter's marks. Only that one mark goes; every other mark stays, in its place.
#pragma once

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>

#include "conversion/combining_classes.h"
#include "conversion/letter_code_points.h"
#include "conversion/letter_set.h"

namespace holovar {

// What the text so far leaves to a mark that follows it.
struct MarkBase {
    // The plain letter that a mark could still make one of the set's letters: an ASCII letter
    // followed so far by marks alone, none of which went. 0 for none.
    std::uint8_t letter = 0;
    // The highest combining class of the marks after it.
    std::uint8_t highest_class = 0;

    bool operator==(const MarkBase&) const = default;
};

// The combining marks that make some letter of the set after its plain letter, in the order of
// kCombiningMarks.
struct SetMarks {
    std::array<char16_t, kCombiningMarks.size()> marks{};
    std::size_t count = 0;
};
constexpr SetMarks MarksOf(LetterSet letters) {
    SetMarks found;
    for (const char16_t mark : kCombiningMarks) {
        bool taken = false;
        for (const LetterCodePoint& letter : kLetterCodePoints) {
            taken = taken || (Holds(letters, letter) && letter.mark == mark);
        }
        if (taken) found.marks[found.count++] = mark;
    }
    return found;
}

// Whether some mark makes `ascii` one of the set's letters.
constexpr bool TakesAMark(LetterSet letters, std::uint8_t ascii) {
    return ascii < 0x80 && detail::kMarksTaken[static_cast<std::size_t>(letters)][ascii] != 0;
}

// The base that an ASCII character leaves.
constexpr MarkBase BaseAfter(LetterSet letters, std::uint8_t ascii) {
    return {TakesAMark(letters, ascii) ? ascii : std::uint8_t{0}, 0};
}

// Takes the next character after `base`, one that is not ASCII: true when it is the mark that
// makes the letter before it one of the set's, which goes.
constexpr bool TakeCharacter(LetterSet letters, MarkBase& base, char32_t code_point) {
    if (base.letter == 0) return false;
    // Right after the letter, a mark that makes a letter of it goes: every such mark has a class.
    if (base.highest_class == 0 && MakesLetter(letters, base.letter, code_point)) {
        base = {};
        return true;
    }
    const std::uint8_t combining_class = CombiningClassOf(code_point);
    if (combining_class == 0) {
        base = {};
        return false;
    }
    if (base.highest_class < combining_class && MakesLetter(letters, base.letter, code_point)) {
        base = {};
        return true;
    }
    base.highest_class = std::max(base.highest_class, combining_class);
    return false;
}

}  // namespace holovar
