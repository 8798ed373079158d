// The texts of windows, read and set as the program's Windows-1250 texts.
#pragma once

#include <string>
#include <string_view>

#include "platform/win32.h"

namespace holovar::forms {

std::wstring WideTextOf(HWND window);
std::string TextOf(HWND window);
void SetTextOf(HWND window, std::string_view text);

}  // namespace holovar::forms
