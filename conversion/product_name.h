// The program's name, as the windows, the error boxes and the progress caption show it.
#pragma once

#include <string_view>

namespace holovar {

inline constexpr std::string_view kProductName = "Holovar";

}  // namespace holovar
