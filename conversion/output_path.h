// The name of the unaccented copy: the input's folder and name with "2" before the extension.
#pragma once

#include <string>
#include <string_view>

#include "platform/path_parts.h"

namespace holovar {

// C:\texty\dopis.txt gives C:\texty\dopis2.txt; C:\a\readme gives C:\a\readme2. The folder
// ends where `rules` say; the program takes those of the system it runs on.
std::string OutputPathFor(std::string_view input_path,
                          platform::PathRules rules = platform::kThisSystemsPathRules);

}  // namespace holovar
