#!/usr/bin/env python3
"""Writes conversion/combining_classes.h from Python's Unicode database: every range of code
points that share a canonical combining class other than 0.

    scripts/make_combining_classes.py | clang-format --assume-filename=conversion/x.h \
        > conversion/combining_classes.h
"""
import sys
import unicodedata


def ranges():
    found = []
    for code_point in range(sys.maxunicode + 1):
        value = unicodedata.combining(chr(code_point))
        if value == 0:
            continue
        if found and found[-1][1] == code_point - 1 and found[-1][2] == value:
            found[-1][1] = code_point
        else:
            found.append([code_point, code_point, value])
    return found


def main():
    found = ranges()
    rows = [f"{{0x{first:05X}, 0x{last:05X}, {value}}}," for first, last, value in found]
    lines = []
    line = "   "
    for row in rows:
        if len(line) + 1 + len(row) > 100:
            lines.append(line)
            line = "   "
        line += " " + row
    lines.append(line)
    print(f"""// The canonical combining class of every Unicode code point, which decides what a combining
// mark may join: Unicode {unicodedata.unidata_version}, written by scripts/make_combining_classes.py.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>

namespace holovar {{

namespace detail {{

struct CombiningClassRange {{
    char32_t first;
    char32_t last;
    std::uint8_t value;
}};

// Every code point of a class other than 0, in ranges of one class, in order.
inline constexpr std::array<CombiningClassRange, {len(found)}> kCombiningClassRanges = {{{{
{chr(10).join(lines)}
}}}};

// The classes of U+0300 to U+036F, the marks of Latin letters, looked up directly.
inline constexpr char32_t kLatinMarksStart = 0x0300;
inline constexpr char32_t kLatinMarksEnd = 0x0370;

// The class of any code point, by a search of the ranges.
constexpr std::uint8_t SearchedCombiningClassOf(char32_t code_point) {{
    std::size_t low = 0;
    std::size_t high = kCombiningClassRanges.size();
    while (low < high) {{
        const std::size_t middle = (low + high) / 2;
        if (kCombiningClassRanges[middle].last < code_point) {{
            low = middle + 1;
        }} else {{
            high = middle;
        }}
    }}
    return low < kCombiningClassRanges.size() && kCombiningClassRanges[low].first <= code_point
               ? kCombiningClassRanges[low].value
               : 0;
}}

inline constexpr auto kLatinMarkClasses = [] {{
    std::array<std::uint8_t, kLatinMarksEnd - kLatinMarksStart> classes{{}};
    for (char32_t mark = kLatinMarksStart; mark < kLatinMarksEnd; ++mark) {{
        classes[mark - kLatinMarksStart] = SearchedCombiningClassOf(mark);
    }}
    return classes;
}}();

}}  // namespace detail

// 0 for a starter: every character that is not a combining mark, and the few marks that are
// starters too.
constexpr std::uint8_t CombiningClassOf(char32_t code_point) {{
    if (code_point < detail::kLatinMarksStart) return 0;
    if (code_point < detail::kLatinMarksEnd) {{
        return detail::kLatinMarkClasses[code_point - detail::kLatinMarksStart];
    }}
    return detail::SearchedCombiningClassOf(code_point);
}}

}}  // namespace holovar""")


if __name__ == "__main__":
    main()
