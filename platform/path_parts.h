// The parts of a path: its folder (up to and including the last separator) and its extension
// (from the last dot that no separator follows), by the rules of a system: Windows separates
// folders with "\" and "/" and ends a drive with ":"; POSIX has only "/". The program uses the
// rules of the system it runs on; its tests and fuzz targets try both.
#pragma once

#include <initializer_list>
#include <string_view>

namespace holovar::platform {

enum class PathRules { kWindows, kPosix };

#ifdef _WIN32
inline constexpr PathRules kThisSystemsPathRules = PathRules::kWindows;
#else
inline constexpr PathRules kThisSystemsPathRules = PathRules::kPosix;
#endif

// The characters that end the folder part of a path.
constexpr std::string_view PathSeparators(PathRules rules) {
    return rules == PathRules::kWindows ? "\\/:" : "/";
}

// The folder part of `path`, with its trailing separator; empty for a bare name.
constexpr std::string_view DirectoryPart(std::string_view path,
                                         PathRules rules = kThisSystemsPathRules) {
    const std::size_t last = path.find_last_of(PathSeparators(rules));
    return last == std::string_view::npos ? std::string_view() : path.substr(0, last + 1);
}

// The extension of `path`, dot included; empty when its name has no dot.
constexpr std::string_view ExtensionPart(std::string_view path,
                                         PathRules rules = kThisSystemsPathRules) {
    const std::string_view name = path.substr(DirectoryPart(path, rules).size());
    const std::size_t dot = name.rfind('.');
    return dot == std::string_view::npos ? std::string_view() : name.substr(dot);
}

// `path` without one pair of double quotes around it, as Explorer's "Copy as path" gives it. No
// Windows name holds a double quote, so the quoted path names the same file.
constexpr std::string_view WithoutEnclosingQuotes(std::string_view path) {
    if (path.size() < 2 || path.front() != '"' || path.back() != '"') return path;
    return path.substr(1, path.size() - 2);
}

// True when `text` is `upper` in any case of its ASCII letters.
constexpr bool EqualsIgnoringCase(std::string_view text, std::string_view upper) {
    if (text.size() != upper.size()) return false;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char letter = text[i] >= 'a' && text[i] <= 'z' ? text[i] - 'a' + 'A' : text[i];
        if (letter != upper[i]) return false;
    }
    return true;
}

// True when Windows takes the name (without its folder) for a device, whatever its case or
// extension, and with dots or blanks after it: CON, PRN, AUX, NUL, CONIN$, CONOUT$, COM0 to COM9
// and LPT0 to LPT9, and COM and LPT with a superscript 1, 2 or 3 (in UTF-8), which Windows
// takes for digits.
constexpr bool IsWindowsDeviceName(std::string_view name) {
    std::string_view stem = name.substr(0, name.find('.'));
    while (!stem.empty() && (stem.back() == ' ' || stem.back() == '.')) stem.remove_suffix(1);
    for (const std::string_view device : {"CON", "PRN", "AUX", "NUL", "CONIN$", "CONOUT$"}) {
        if (EqualsIgnoringCase(stem, device)) return true;
    }
    if (stem.size() < 4 || !(EqualsIgnoringCase(stem.substr(0, 3), "COM") ||
                             EqualsIgnoringCase(stem.substr(0, 3), "LPT"))) {
        return false;
    }
    const std::string_view digit = stem.substr(3);
    if (digit.size() == 1) return digit[0] >= '0' && digit[0] <= '9';
    // ¹ is U+00B9, ² U+00B2 and ³ U+00B3.
    return digit == "\xC2\xB9" || digit == "\xC2\xB2" || digit == "\xC2\xB3";
}

}  // namespace holovar::platform
