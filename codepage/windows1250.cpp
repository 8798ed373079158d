// Windows-1250 to and from Unicode, by the code page's own table. The five bytes that the
// code page leaves undefined (81 83 88 90 98) stand for the control characters of the same
// value, as Windows converts them.
#include "codepage/windows1250.h"

#include <algorithm>

namespace holovar {

namespace {

// Every byte's code point, so that a conversion is a lookup a byte.
constexpr std::array<char16_t, 256> kUtf16OfByte = [] {
    std::array<char16_t, 256> table{};
    for (unsigned byte = 0; byte < 0x80; ++byte) table[byte] = static_cast<char16_t>(byte);
    for (unsigned byte = 0x80; byte < 0x100; ++byte) {
        table[byte] = kWindows1250UpperHalf[byte - 0x80];
    }
    return table;
}();

}  // namespace

std::u16string Utf16FromWindows1250(std::string_view text) {
    // One unit a byte, written in place: a language file of all its translations is read at
    // every start of the programs.
    std::u16string out(text.size(), u'\0');
    std::transform(text.begin(), text.end(), out.begin(),
                   [](char c) { return kUtf16OfByte[static_cast<unsigned char>(c)]; });
    return out;
}

std::string Windows1250FromUtf16(std::u16string_view text) {
    std::string out;
    out.reserve(text.size());
    for (const char16_t unit : text) {
        if (unit < 0x80) {
            out += static_cast<char>(unit);
            continue;
        }
        char byte = '?';
        for (unsigned i = 0; i < kWindows1250UpperHalf.size(); ++i) {
            if (kWindows1250UpperHalf[i] == unit) {
                byte = static_cast<char>(0x80 + i);
                break;
            }
        }
        out += byte;
    }
    return out;
}

}  // namespace holovar
