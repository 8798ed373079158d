// The project version as the four numbers that Windows writes a version with: "1.0" is
// 1, 0, 0, 0.
#pragma once

#include <array>
#include <charconv>
#include <cstdint>
#include <string>
#include <string_view>

#include "resources/version.h"

namespace holovar {

inline std::array<std::uint16_t, 4> ProjectVersionNumbers() {
    std::array<std::uint16_t, 4> numbers{};
    const char* next = kVersion.data();
    const char* const end = kVersion.data() + kVersion.size();
    for (std::uint16_t& number : numbers) {
        if (next == end) break;
        next = std::from_chars(next, end, number).ptr;
        if (next != end) ++next;  // the dot
    }
    return numbers;
}

// "1.0.0.0" for "1.0".
inline std::string ProjectVersionFour() {
    std::string text;
    for (const std::uint16_t number : ProjectVersionNumbers()) {
        if (!text.empty()) text += '.';
        text += std::to_string(number);
    }
    return text;
}

}  // namespace holovar
