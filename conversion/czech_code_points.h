// The 30 accented Czech letters as Unicode code points: the plain letter of each, and the
// combining mark that writes it after its plain letter when it is decomposed.
#pragma once

#include <array>
#include <cstdint>

namespace holovar {

inline constexpr char16_t kCombiningAcute = 0x0301;
inline constexpr char16_t kCombiningRing = 0x030A;
inline constexpr char16_t kCombiningCaron = 0x030C;

struct CzechCodePoint {
    char16_t code_point;
    char plain;
    char16_t mark;
};

inline constexpr std::array<CzechCodePoint, 30> kCzechCodePoints = {{
    {0x00C1, 'A', kCombiningAcute}, {0x010C, 'C', kCombiningCaron}, {0x010E, 'D', kCombiningCaron},
    {0x00C9, 'E', kCombiningAcute}, {0x011A, 'E', kCombiningCaron}, {0x00CD, 'I', kCombiningAcute},
    {0x0147, 'N', kCombiningCaron}, {0x00D3, 'O', kCombiningAcute}, {0x0158, 'R', kCombiningCaron},
    {0x0160, 'S', kCombiningCaron}, {0x0164, 'T', kCombiningCaron}, {0x00DA, 'U', kCombiningAcute},
    {0x016E, 'U', kCombiningRing},  {0x00DD, 'Y', kCombiningAcute}, {0x017D, 'Z', kCombiningCaron},
    {0x00E1, 'a', kCombiningAcute}, {0x010D, 'c', kCombiningCaron}, {0x010F, 'd', kCombiningCaron},
    {0x00E9, 'e', kCombiningAcute}, {0x011B, 'e', kCombiningCaron}, {0x00ED, 'i', kCombiningAcute},
    {0x0148, 'n', kCombiningCaron}, {0x00F3, 'o', kCombiningAcute}, {0x0159, 'r', kCombiningCaron},
    {0x0161, 's', kCombiningCaron}, {0x0165, 't', kCombiningCaron}, {0x00FA, 'u', kCombiningAcute},
    {0x016F, 'u', kCombiningRing},  {0x00FD, 'y', kCombiningAcute}, {0x017E, 'z', kCombiningCaron},
}};

// Every letter lies below this code point.
inline constexpr char16_t kCzechCodePointEnd = 0x0180;

namespace detail {

constexpr std::array<std::uint8_t, kCzechCodePointEnd> MakePlainLetters() {
    std::array<std::uint8_t, kCzechCodePointEnd> plain{};
    for (const CzechCodePoint& letter : kCzechCodePoints) {
        plain[letter.code_point] = static_cast<std::uint8_t>(letter.plain);
    }
    return plain;
}

// For each ASCII byte, the marks that make it one of the 30: a bit for each mark.
constexpr unsigned MarkBit(char16_t mark) {
    return mark == kCombiningAcute ? 1u : mark == kCombiningCaron ? 2u : 4u;
}

constexpr std::array<std::uint8_t, 128> MakeMarksTaken() {
    std::array<std::uint8_t, 128> marks{};
    for (const CzechCodePoint& letter : kCzechCodePoints) {
        marks[static_cast<unsigned char>(letter.plain)] |=
            static_cast<std::uint8_t>(MarkBit(letter.mark));
    }
    return marks;
}

inline constexpr std::array<std::uint8_t, kCzechCodePointEnd> kPlainLetters = MakePlainLetters();
inline constexpr std::array<std::uint8_t, 128> kMarksTaken = MakeMarksTaken();

}  // namespace detail

// The plain letter of an accented Czech code point, 0 for every other code point.
constexpr std::uint8_t PlainLetterOf(char32_t code_point) {
    return code_point < kCzechCodePointEnd ? detail::kPlainLetters[code_point] : 0;
}

// Whether `mark` right after the character `base` writes one of the 30 decomposed.
constexpr bool MakesCzechLetter(char32_t base, char32_t mark) {
    if (base >= 128) return false;
    if (mark != kCombiningAcute && mark != kCombiningCaron && mark != kCombiningRing) return false;
    return (detail::kMarksTaken[base] & detail::MarkBit(static_cast<char16_t>(mark))) != 0;
}

}  // namespace holovar
