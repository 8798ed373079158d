// Which bytes of Windows-1250 and ISO-8859-2 are accented letters of a letter set, and the plain
// letter of each: the tables follow from the letters' code points and the code pages.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>

#include "codepage/windows1250.h"
#include "conversion/letter_code_points.h"
#include "conversion/letter_set.h"

namespace holovar {

enum class CodePage { kWindows1250, kIso88592 };

using ByteTable = std::array<std::uint8_t, 256>;

namespace detail {

// The code point of each byte from 80 on. ISO-8859-2 holds the letters of bytes C0 to FF where
// Windows-1250 does, and has its own below.
struct CodePageByte {
    std::uint8_t byte;
    char16_t code_point;
};
constexpr std::array<CodePageByte, 20> kIso88592Lower = {{
    {0xA1, 0x0104}, {0xA3, 0x0141}, {0xA5, 0x013D}, {0xA6, 0x015A}, {0xA9, 0x0160},
    {0xAA, 0x015E}, {0xAB, 0x0164}, {0xAC, 0x0179}, {0xAE, 0x017D}, {0xAF, 0x017B},
    {0xB1, 0x0105}, {0xB3, 0x0142}, {0xB5, 0x013E}, {0xB6, 0x015B}, {0xB9, 0x0161},
    {0xBA, 0x015F}, {0xBB, 0x0165}, {0xBC, 0x017A}, {0xBE, 0x017E}, {0xBF, 0x017C},
}};

constexpr std::array<char16_t, 128> UpperHalfOf(CodePage page) {
    if (page == CodePage::kWindows1250) return kWindows1250UpperHalf;
    std::array<char16_t, 128> upper{};
    for (const CodePageByte& letter : kIso88592Lower) upper[letter.byte - 0x80] = letter.code_point;
    for (unsigned byte = 0xC0; byte < 0x100; ++byte) {
        upper[byte - 0x80] = kWindows1250UpperHalf[byte - 0x80];
    }
    return upper;
}

constexpr ByteTable MakeUnaccentTable(CodePage page, LetterSet letters) {
    const std::array<char16_t, 128> upper = UpperHalfOf(page);
    ByteTable table{};
    for (unsigned value = 0; value < table.size(); ++value) {
        const std::uint8_t plain = value < 0x80 ? 0 : PlainLetterOf(letters, upper[value - 0x80]);
        table[value] = static_cast<std::uint8_t>(plain != 0 ? plain : value);
    }
    return table;
}

constexpr std::size_t ChangedBytes(const ByteTable& table) {
    std::size_t changed = 0;
    for (unsigned value = 0; value < table.size(); ++value) changed += table[value] != value;
    return changed;
}

// By code page, then by letter set.
inline constexpr std::array<std::array<ByteTable, kLetterSetCount>, 2> kUnaccentTables = {
    ByLetterSet(
        [](LetterSet letters) { return MakeUnaccentTable(CodePage::kWindows1250, letters); }),
    ByLetterSet([](LetterSet letters) { return MakeUnaccentTable(CodePage::kIso88592, letters); }),
};

// Both code pages hold every letter of every set, so that a text's letters go in any encoding.
constexpr bool EveryLetterInBothCodePages() {
    for (const std::array<ByteTable, kLetterSetCount>& tables : kUnaccentTables) {
        for (const LetterSetEntry& entry : kLetterSets) {
            if (ChangedBytes(tables[static_cast<std::size_t>(entry.letters)]) !=
                entry.members.size()) {
                return false;
            }
        }
    }
    return true;
}
static_assert(EveryLetterInBothCodePages());

}  // namespace detail

// For each byte of the code page, the plain letter of an accented letter of the set, and every
// other byte itself.
constexpr const ByteTable& UnaccentTable(CodePage page, LetterSet letters) {
    return detail::kUnaccentTables[static_cast<std::size_t>(page)]
                                  [static_cast<std::size_t>(letters)];
}

// The plain letter for an accented Czech letter of Windows-1250; every other byte itself.
constexpr std::uint8_t UnaccentByte(std::uint8_t byte) {
    return UnaccentTable(CodePage::kWindows1250, LetterSet::kCzech)[byte];
}

}  // namespace holovar
