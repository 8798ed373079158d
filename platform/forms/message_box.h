// The system's message boxes, with the program's texts.
#pragma once

#include <string_view>

#include "platform/win32.h"

namespace holovar::forms {

// A message with an OK button, no icon and no owner; returns once the user dismissed it.
void ShowMessageBox(std::string_view text, std::string_view title);

// An error with an OK button and the error icon, owned by `owner` (may be none).
void ShowErrorBox(HWND owner, std::string_view text, std::string_view title) noexcept;

}  // namespace holovar::forms
