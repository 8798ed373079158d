// Files dropped onto a window, as the system's drag and drop hands them over.
#pragma once

#include <string>
#include <vector>

#include "platform/win32.h"

namespace holovar {

// Posts `window` the drop of `paths`; throws when the system takes no drop.
void PostDrop(HWND window, const std::vector<std::string>& paths);

}  // namespace holovar
