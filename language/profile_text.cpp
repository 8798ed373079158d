// An INI file's bytes as UTF-16 text.
#include "language/profile_text.h"

#include <cstddef>

#include "codepage/windows1250.h"
#include "platform/utf8.h"

namespace holovar {

namespace {

constexpr std::string_view kUtf8Mark = "\xEF\xBB\xBF";
constexpr std::string_view kUtf16LittleEndianMark = "\xFF\xFE";
constexpr std::string_view kUtf16BigEndianMark = "\xFE\xFF";

// Surrogates aren't checked, so an unpaired one stays in the text as it is.
std::u16string Utf16FromUtf16Bytes(std::string_view bytes, bool big_endian) {
    std::u16string text;
    text.reserve(bytes.size() / 2);
    // Comparing `i + 1` avoids the wrap-around that `size() - 1` has for empty input; with 3 bytes
    // only the pair at 0 is read.
    for (std::size_t i = 0; i + 1 < bytes.size(); i += 2) {
        const unsigned first = static_cast<unsigned char>(bytes[i]);
        const unsigned second = static_cast<unsigned char>(bytes[i + 1]);
        // Little-endian bytes 41 01 give 0x01 << 8 | 0x41 = 0x0141. Without the casts to unsigned
        // char, a byte from 0x80 up could turn negative and spoil the other half.
        text += static_cast<char16_t>(big_endian ? first << 8 | second : second << 8 | first);
    }
    return text;
}

}  // namespace

std::u16string ProfileTextFromBytes(std::string_view bytes) {
    if (bytes.starts_with(kUtf8Mark))
        return platform::Utf16FromUtf8(bytes.substr(kUtf8Mark.size()));
    if (bytes.starts_with(kUtf16LittleEndianMark)) {
        return Utf16FromUtf16Bytes(bytes.substr(kUtf16LittleEndianMark.size()), false);
    }
    if (bytes.starts_with(kUtf16BigEndianMark)) {
        return Utf16FromUtf16Bytes(bytes.substr(kUtf16BigEndianMark.size()), true);
    }
    // UTF-8 without its mark lands here too and is read byte by byte as Windows-1250.
    return Utf16FromWindows1250(bytes);
}

}  // namespace holovar
