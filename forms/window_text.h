// The texts of windows, read and set as the program's UTF-8 texts (WTF-8 for what a user typed).
#pragma once

#include <string>
#include <string_view>

#include "platform/win32.h"

namespace holovar::forms {

std::wstring WideTextOf(HWND window);
std::string TextOf(HWND window);
void SetTextOf(HWND window, std::string_view text);

}  // namespace holovar::forms
