// Windows-1250 texts for the tests, written with their letters: Cp1250(u"Česky"); and the
// UTF-8 of such a text.
#pragma once

#include <string>
#include <string_view>

#include "codepage/windows1250.h"
#include "platform/utf8.h"

namespace holovar {

inline std::string Cp1250(std::u16string_view text) { return Windows1250FromUtf16(text); }

inline std::string Utf8FromCp1250(std::string_view bytes) {
    return platform::Utf8FromUtf16(Utf16FromWindows1250(bytes));
}

}  // namespace holovar
