// Windows-1250 to and from Unicode, by the code page's own table. The five bytes that the
// code page leaves undefined (81 83 88 90 98) stand for the control characters of the same
// value, as Windows converts them.
#include "platform/windows1250.h"

namespace holovar::platform {

namespace {

char16_t Utf16FromByte(unsigned char byte) {
    return byte < 0x80 ? char16_t{byte} : kWindows1250UpperHalf[byte - 0x80u];
}

}  // namespace

std::u16string Utf16FromWindows1250(std::string_view text) {
    std::u16string out;
    out.reserve(text.size());
    for (const char c : text) out += Utf16FromByte(static_cast<unsigned char>(c));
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

}  // namespace holovar::platform
