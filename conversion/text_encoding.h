// The encodings a text file is converted in, and the names the command line knows them by.
#pragma once

#include <array>
#include <optional>
#include <string_view>

#include "conversion/option_names.h"

namespace holovar {

enum class TextEncoding {
    kAuto,  // decided per file: a byte-order mark, else UTF-8 when it is valid, else Windows-1250
    kWindows1250,
    kIso88592,
    kUtf8,
    kUtf16Le,
    kUtf16Be,
    kUtf16,  // the byte order of its byte-order mark; big-endian without one, as iconv reads it
};

// Why a text is converted in its encoding.
enum class EncodingReason {
    kNamed,            // asked for
    kByteOrderMark,    // the text starts with one
    kNoByteOrderMark,  // UTF-16 asked for without a byte order, and the text has no mark
    kValidUtf8,        // the window from the first byte of 0x80 and above is valid UTF-8
    kNotUtf8,          // it is not: Windows-1250
    kAllAscii,         // every byte is ASCII, which every encoding here keeps as it is
};

struct TextEncodingName {
    TextEncoding encoding;
    std::string_view name;
};

// Each encoding's own name first, then the other names that iconv knows it by and users write.
inline constexpr std::array<TextEncodingName, 10> kTextEncodingNames = {{
    {TextEncoding::kAuto, "auto"},
    {TextEncoding::kWindows1250, "windows-1250"},
    {TextEncoding::kWindows1250, "cp1250"},
    {TextEncoding::kIso88592, "iso-8859-2"},
    {TextEncoding::kIso88592, "latin2"},
    {TextEncoding::kIso88592, "l2"},
    {TextEncoding::kUtf8, "utf-8"},
    {TextEncoding::kUtf16, "utf-16"},
    {TextEncoding::kUtf16Le, "utf-16le"},
    {TextEncoding::kUtf16Be, "utf-16be"},
}};

// The encoding of a name as the command line takes it (see NamesMatch), if there is one.
constexpr std::optional<TextEncoding> TextEncodingNamed(std::string_view name) {
    for (const TextEncodingName& entry : kTextEncodingNames) {
        if (NamesMatch(name, entry.name)) return entry.encoding;
    }
    return std::nullopt;
}

// The encoding's own name, as -v writes it.
constexpr std::string_view NameOf(TextEncoding encoding) {
    for (const TextEncodingName& entry : kTextEncodingNames) {
        if (entry.encoding == encoding) return entry.name;
    }
    return {};
}

}  // namespace holovar
