// The accented letters of the letter sets as Unicode code points: the plain letter of each, and
// the combining mark that writes it after its plain letter when it is decomposed; and what each
// set's entry (letter_set.h) makes of them.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>

#include "conversion/letter_set.h"

namespace holovar {

// One table of accented letters is turned at compile time into lookup arrays, so that the two
// questions at the end, PlainLetterOf and MakesLetter, cost a range test and an array read or two.
// Each row passes through Holds, which says whether a set has it, into an array of plain letters
// by code point and an array of mark bits by ASCII letter. The arrays are sized by the ranges
// given here, and the static_asserts stop the build when a row leaves those ranges or a set
// changes its size.
inline constexpr char16_t kNoMark = 0;  // Ł and Đ: no decomposition gives them
inline constexpr char16_t kCombiningAcute = 0x0301;
inline constexpr char16_t kCombiningCircumflex = 0x0302;
inline constexpr char16_t kCombiningBreve = 0x0306;
inline constexpr char16_t kCombiningDotAbove = 0x0307;
inline constexpr char16_t kCombiningDiaeresis = 0x0308;
inline constexpr char16_t kCombiningRing = 0x030A;
inline constexpr char16_t kCombiningDoubleAcute = 0x030B;
inline constexpr char16_t kCombiningCaron = 0x030C;
inline constexpr char16_t kCombiningCedilla = 0x0327;
inline constexpr char16_t kCombiningOgonek = 0x0328;

// A mark's place in this list is its bit in the tables below: acute is bit 0, ogonek bit 9. The
// bits are kept in 16-bit words, so the list can grow to 16. A mark used by a letter but left out
// here would have no bit, and MakesLetter would give false for it.
inline constexpr std::array<char16_t, 10> kCombiningMarks = {
    kCombiningAcute,     kCombiningCircumflex, kCombiningBreve,       kCombiningDotAbove,
    kCombiningDiaeresis, kCombiningRing,       kCombiningDoubleAcute, kCombiningCaron,
    kCombiningCedilla,   kCombiningOgonek,
};

struct LetterCodePoint {
    char16_t code_point;
    char plain;
    char16_t mark;
};

constexpr bool Holds(LetterSet letters, const LetterCodePoint& letter) {
    return HoldsLetter(letters, letter.code_point);
}

namespace detail {
constexpr char16_t kAcute = kCombiningAcute;
constexpr char16_t kCircumflex = kCombiningCircumflex;
constexpr char16_t kBreve = kCombiningBreve;
constexpr char16_t kDotAbove = kCombiningDotAbove;
constexpr char16_t kDiaeresis = kCombiningDiaeresis;
constexpr char16_t kRing = kCombiningRing;
constexpr char16_t kDoubleAcute = kCombiningDoubleAcute;
constexpr char16_t kCaron = kCombiningCaron;
constexpr char16_t kCedilla = kCombiningCedilla;
constexpr char16_t kOgonek = kCombiningOgonek;
}  // namespace detail

// Every letter of every set, in the order of their code points.
inline constexpr std::array<LetterCodePoint, 80> kLetterCodePoints = [] {
    using namespace detail;
    return std::array<LetterCodePoint, 80>{{
        {0x00C1, 'A', kAcute},       {0x00C2, 'A', kCircumflex},  {0x00C4, 'A', kDiaeresis},
        {0x00C7, 'C', kCedilla},     {0x00C9, 'E', kAcute},       {0x00CB, 'E', kDiaeresis},
        {0x00CD, 'I', kAcute},       {0x00CE, 'I', kCircumflex},  {0x00D3, 'O', kAcute},
        {0x00D4, 'O', kCircumflex},  {0x00D6, 'O', kDiaeresis},   {0x00DA, 'U', kAcute},
        {0x00DC, 'U', kDiaeresis},   {0x00DD, 'Y', kAcute},       {0x00E1, 'a', kAcute},
        {0x00E2, 'a', kCircumflex},  {0x00E4, 'a', kDiaeresis},   {0x00E7, 'c', kCedilla},
        {0x00E9, 'e', kAcute},       {0x00EB, 'e', kDiaeresis},   {0x00ED, 'i', kAcute},
        {0x00EE, 'i', kCircumflex},  {0x00F3, 'o', kAcute},       {0x00F4, 'o', kCircumflex},
        {0x00F6, 'o', kDiaeresis},   {0x00FA, 'u', kAcute},       {0x00FC, 'u', kDiaeresis},
        {0x00FD, 'y', kAcute},       {0x0102, 'A', kBreve},       {0x0103, 'a', kBreve},
        {0x0104, 'A', kOgonek},      {0x0105, 'a', kOgonek},      {0x0106, 'C', kAcute},
        {0x0107, 'c', kAcute},       {0x010C, 'C', kCaron},       {0x010D, 'c', kCaron},
        {0x010E, 'D', kCaron},       {0x010F, 'd', kCaron},       {0x0110, 'D', kNoMark},
        {0x0111, 'd', kNoMark},      {0x0118, 'E', kOgonek},      {0x0119, 'e', kOgonek},
        {0x011A, 'E', kCaron},       {0x011B, 'e', kCaron},       {0x0139, 'L', kAcute},
        {0x013A, 'l', kAcute},       {0x013D, 'L', kCaron},       {0x013E, 'l', kCaron},
        {0x0141, 'L', kNoMark},      {0x0142, 'l', kNoMark},      {0x0143, 'N', kAcute},
        {0x0144, 'n', kAcute},       {0x0147, 'N', kCaron},       {0x0148, 'n', kCaron},
        {0x0150, 'O', kDoubleAcute}, {0x0151, 'o', kDoubleAcute}, {0x0154, 'R', kAcute},
        {0x0155, 'r', kAcute},       {0x0158, 'R', kCaron},       {0x0159, 'r', kCaron},
        {0x015A, 'S', kAcute},       {0x015B, 's', kAcute},       {0x015E, 'S', kCedilla},
        {0x015F, 's', kCedilla},     {0x0160, 'S', kCaron},       {0x0161, 's', kCaron},
        {0x0162, 'T', kCedilla},     {0x0163, 't', kCedilla},     {0x0164, 'T', kCaron},
        {0x0165, 't', kCaron},       {0x016E, 'U', kRing},        {0x016F, 'u', kRing},
        {0x0170, 'U', kDoubleAcute}, {0x0171, 'u', kDoubleAcute}, {0x0179, 'Z', kAcute},
        {0x017A, 'z', kAcute},       {0x017B, 'Z', kDotAbove},    {0x017C, 'z', kDotAbove},
        {0x017D, 'Z', kCaron},       {0x017E, 'z', kCaron},
    }};
}();

// Every letter lies from kLetterCodePointStart to below kLetterCodePointEnd, whose UTF-8 leads
// are C3 to C5, and every mark from U+0300 to U+033F, whose UTF-8 lead is CC.
inline constexpr char16_t kLetterCodePointStart = 0x00C0;
// Also the size of each plain-letter array: 384 entries for a set, those below U+00C0 being zeros.
inline constexpr char16_t kLetterCodePointEnd = 0x0180;
// Arrays indexed by mark start here and have 64 entries; U+030C is at index 12.
inline constexpr char16_t kMarkStart = 0x0300;
inline constexpr char16_t kMarkEnd = 0x0340;

namespace detail {

constexpr bool AllInTheirRanges() {
    for (const LetterCodePoint& letter : kLetterCodePoints) {
        if (letter.code_point < kLetterCodePointStart || letter.code_point >= kLetterCodePointEnd) {
            return false;
        }
        // kNoMark is 0 and so below kMarkStart; it has to be let through before the range test.
        if (letter.mark != kNoMark && (letter.mark < kMarkStart || letter.mark >= kMarkEnd)) {
            return false;
        }
    }
    return true;
}
// The functions below index by code_point and by mark - kMarkStart without a test of their own,
// and rely on this one.
static_assert(AllInTheirRanges());

constexpr std::size_t CountIn(LetterSet letters) {
    std::size_t count = 0;
    for (const LetterCodePoint& letter : kLetterCodePoints) count += Holds(letters, letter) ? 1 : 0;
    return count;
}

// Every set's letters are here, each once: no letter of a set goes without its plain letter.
constexpr bool EveryLetterHere() {
    for (const LetterSetEntry& entry : kLetterSets) {
        if (CountIn(entry.letters) != entry.members.size()) return false;
    }
    return true;
}
static_assert(EveryLetterHere());

// Starts from zeros and fills in the set's letters, so 0 means that the code point is not one of
// them. For kCzech the entry 0x010D is 'c' and 0x0107 stays 0; for kCentralEuropean both are 'c'.
constexpr std::array<std::uint8_t, kLetterCodePointEnd> MakePlainLetters(LetterSet letters) {
    std::array<std::uint8_t, kLetterCodePointEnd> plain{};
    for (const LetterCodePoint& letter : kLetterCodePoints) {
        if (Holds(letters, letter))
            plain[letter.code_point] = static_cast<std::uint8_t>(letter.plain);
    }
    return plain;
}

// A bit for each combining mark, by its place from kMarkStart.
constexpr std::array<std::uint16_t, kMarkEnd - kMarkStart> MakeMarkBits() {
    std::array<std::uint16_t, kMarkEnd - kMarkStart> bits{};
    for (std::size_t mark = 0; mark < kCombiningMarks.size(); ++mark) {
        // The caron is at place 7, so the entry 0x0C becomes 0x80. Marks that are not in the list
        // keep 0.
        bits[kCombiningMarks[mark] - kMarkStart] = static_cast<std::uint16_t>(1u << mark);
    }
    return bits;
}
inline constexpr std::array<std::uint16_t, kMarkEnd - kMarkStart> kMarkBits = MakeMarkBits();

// For each ASCII byte, the marks that make it a letter of the set: a bit for each mark.
constexpr std::array<std::uint16_t, 128> MakeMarksTaken(LetterSet letters) {
    std::array<std::uint16_t, 128> marks{};
    for (const LetterCodePoint& letter : kLetterCodePoints) {
        // A letter without a mark has no bit to set, and its mark of 0 would give an index before
        // the start of kMarkBits.
        if (!Holds(letters, letter) || letter.mark == kNoMark) continue;
        const auto base = static_cast<unsigned char>(letter.plain);
        // Letters with the same plain letter gather in one entry: for kCzech 'e' takes the acute,
        // bit 0, and the caron, bit 7, which makes 0x81.
        marks[base] = static_cast<std::uint16_t>(marks[base] | kMarkBits[letter.mark - kMarkStart]);
    }
    return marks;
}

inline constexpr auto kPlainLetters = ByLetterSet(MakePlainLetters);
inline constexpr auto kMarksTaken = ByLetterSet(MakeMarksTaken);

}  // namespace detail

// The plain letter of an accented code point of the set, 0 for every other code point.
constexpr std::uint8_t PlainLetterOf(LetterSet letters, char32_t code_point) {
    // The whole 32-bit value is compared before it becomes an index. Plain ASCII gives 0 as well,
    // so a caller takes 0 as "not an accented letter", not as a character to write.
    return code_point < kLetterCodePointEnd
               ? detail::kPlainLetters[static_cast<std::size_t>(letters)][code_point]
               : 0;
}

// Whether `mark` right after the character `base` writes a letter of the set decomposed.
constexpr bool MakesLetter(LetterSet letters, char32_t base, char32_t mark) {
    // Both indexes are checked first. A base that is itself accented gives false, whatever the
    // mark.
    if (base >= 128 || mark < kMarkStart || mark >= kMarkEnd) return false;
    // For kCzech, 'e' with U+030C is 0x81 & 0x80, which is true; 'e' with U+0308 is 0x81 & 0x10,
    // which is false.
    return (detail::kMarksTaken[static_cast<std::size_t>(letters)][base] &
            detail::kMarkBits[mark - kMarkStart]) != 0;
}

}  // namespace holovar
