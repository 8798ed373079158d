// The name of the unaccented copy: the input's folder and name with "2" before the extension.
#pragma once

#include <string>
#include <string_view>

namespace holovar {

// C:\texty\dopis.txt gives C:\texty\dopis2.txt; C:\a\readme gives C:\a\readme2.
std::string OutputPathFor(std::string_view input_path);

}  // namespace holovar
