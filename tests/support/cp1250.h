// Windows-1250 texts for the tests, written with their letters: Cp1250(u"Česky").
#pragma once

#include <string>
#include <string_view>

#include "platform/windows1250.h"

namespace holovar {

inline std::string Cp1250(std::u16string_view text) { return platform::Windows1250FromUtf16(text); }

}  // namespace holovar
