// Which bytes of Windows-1250 and ISO-8859-2 are accented Czech letters, and the plain letter
// of each.
#pragma once

#include <array>
#include <cstdint>
#include <utility>

namespace holovar {

namespace detail {

using LetterBytes = std::array<std::pair<std::uint8_t, char>, 30>;

// The 30 accented Czech letters of a code page; capitals stay capitals, small letters stay small.
constexpr LetterBytes kWindows1250Letters = {{
    {0x8A, 'S'}, {0x8D, 'T'}, {0x8E, 'Z'}, {0x9A, 's'}, {0x9D, 't'}, {0x9E, 'z'},
    {0xC1, 'A'}, {0xC8, 'C'}, {0xC9, 'E'}, {0xCC, 'E'}, {0xCD, 'I'}, {0xCF, 'D'},
    {0xD2, 'N'}, {0xD3, 'O'}, {0xD8, 'R'}, {0xD9, 'U'}, {0xDA, 'U'}, {0xDD, 'Y'},
    {0xE1, 'a'}, {0xE8, 'c'}, {0xE9, 'e'}, {0xEC, 'e'}, {0xED, 'i'}, {0xEF, 'd'},
    {0xF2, 'n'}, {0xF3, 'o'}, {0xF8, 'r'}, {0xF9, 'u'}, {0xFA, 'u'}, {0xFD, 'y'},
}};

// ISO-8859-2 has them where Windows-1250 does, except Š Ť Ž š ť ž.
constexpr LetterBytes kIso88592Letters = {{
    {0xA9, 'S'}, {0xAB, 'T'}, {0xAE, 'Z'}, {0xB9, 's'}, {0xBB, 't'}, {0xBE, 'z'},
    {0xC1, 'A'}, {0xC8, 'C'}, {0xC9, 'E'}, {0xCC, 'E'}, {0xCD, 'I'}, {0xCF, 'D'},
    {0xD2, 'N'}, {0xD3, 'O'}, {0xD8, 'R'}, {0xD9, 'U'}, {0xDA, 'U'}, {0xDD, 'Y'},
    {0xE1, 'a'}, {0xE8, 'c'}, {0xE9, 'e'}, {0xEC, 'e'}, {0xED, 'i'}, {0xEF, 'd'},
    {0xF2, 'n'}, {0xF3, 'o'}, {0xF8, 'r'}, {0xF9, 'u'}, {0xFA, 'u'}, {0xFD, 'y'},
}};

constexpr std::array<std::uint8_t, 256> MakeUnaccentTable(const LetterBytes& letters) {
    std::array<std::uint8_t, 256> table{};
    for (unsigned value = 0; value < table.size(); ++value) {
        table[value] = static_cast<std::uint8_t>(value);
    }
    for (const auto& [accented, plain] : letters) {
        table[accented] = static_cast<std::uint8_t>(plain);
    }
    return table;
}

inline constexpr std::array<std::uint8_t, 256> kUnaccentTable =
    MakeUnaccentTable(kWindows1250Letters);
inline constexpr std::array<std::uint8_t, 256> kIso88592UnaccentTable =
    MakeUnaccentTable(kIso88592Letters);

}  // namespace detail

// The plain letter for an accented Czech letter of Windows-1250; every other byte itself.
constexpr std::uint8_t UnaccentByte(std::uint8_t byte) { return detail::kUnaccentTable[byte]; }

// The same for ISO-8859-2.
constexpr std::uint8_t UnaccentIso88592Byte(std::uint8_t byte) {
    return detail::kIso88592UnaccentTable[byte];
}

}  // namespace holovar
