// The parts of a path: its folder (up to and including the last separator) and its extension
// (from the last dot that no separator follows). Windows separates folders with "\" and "/"
// and ends a drive with ":"; POSIX has only "/".
#pragma once

#include <string_view>

namespace holovar::platform {

#ifdef _WIN32
inline constexpr std::string_view kPathSeparators = "\\/:";
#else
inline constexpr std::string_view kPathSeparators = "/";
#endif

// The folder part of `path`, with its trailing separator; empty for a bare name.
constexpr std::string_view DirectoryPart(std::string_view path) {
    const std::size_t last = path.find_last_of(kPathSeparators);
    return last == std::string_view::npos ? std::string_view() : path.substr(0, last + 1);
}

// The extension of `path`, dot included; empty when its name has no dot.
constexpr std::string_view ExtensionPart(std::string_view path) {
    const std::string_view name = path.substr(DirectoryPart(path).size());
    const std::size_t dot = name.rfind('.');
    return dot == std::string_view::npos ? std::string_view() : name.substr(dot);
}

}  // namespace holovar::platform
