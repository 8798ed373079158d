// Fuzzes the UTF-8 and WTF-8 conversions: any UTF-16 text comes back from WTF-8 as it was, its
// UTF-8 is well-formed, and any bytes decode to a text that comes back once written.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "fuzz/fuzz_check.h"
#include "platform/utf8.h"

namespace {

using holovar::fuzz::Check;
using namespace holovar::platform;

bool HasUnpairedSurrogate(std::u16string_view text) {
    for (std::size_t i = 0; i < text.size(); ++i) {
        const bool high = text[i] >= 0xD800 && text[i] <= 0xDBFF;
        const bool low = text[i] >= 0xDC00 && text[i] <= 0xDFFF;
        if (high && i + 1 < text.size() && text[i + 1] >= 0xDC00 && text[i + 1] <= 0xDFFF) {
            ++i;
        } else if (high || low) {
            return true;
        }
    }
    return false;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);

    // The input's byte pairs as UTF-16 units, as a Windows name may hold them.
    std::u16string units;
    for (std::size_t i = 0; i + 1 < size; i += 2) {
        units += static_cast<char16_t>(data[i] | data[i + 1] << 8);
    }
    Check(Utf16FromWtf8(Wtf8FromUtf16(units)) == units, "every UTF-16 text round-trips by WTF-8");
    const std::string utf8 = Utf8FromUtf16(units);
    const std::u16string from_utf8 = Utf16FromUtf8(utf8);
    Check(!HasUnpairedSurrogate(from_utf8) && Utf8FromUtf16(from_utf8) == utf8,
          "the UTF-8 of any text is well-formed");

    // The input as bytes given to the decoders.
    const std::u16string decoded = Utf16FromWtf8(bytes);
    Check(Utf16FromWtf8(Wtf8FromUtf16(decoded)) == decoded,
          "what any bytes decode to comes back once written");
    Check(!HasUnpairedSurrogate(Utf16FromUtf8(bytes)), "UTF-8 decoding gives no lone surrogate");
    return 0;
}
