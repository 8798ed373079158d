// The system's message boxes, with the program's texts.
#pragma once

#include <string_view>

#include "platform/win32.h"

namespace holovar::forms {

// A message with an OK button, no icon and no owner; returns once the user dismissed it.
void ShowMessageBox(std::string_view text, std::string_view title);

// A question with Yes and No buttons and the question icon, owned by `owner`; No is the
// default button, so that Enter alone changes nothing. True when the user answered Yes.
bool AskYesOrNo(HWND owner, std::string_view text, std::string_view title);

// An error with an OK button and the error icon, owned by `owner` (may be none). Converting
// the texts may throw std::bad_alloc; showing them throws nothing.
void ShowErrorBox(HWND owner, std::string_view text, std::string_view title);

// The same with texts that need no converting, so that it takes no memory of ours.
void ShowErrorBox(HWND owner, const wchar_t* text, const wchar_t* title) noexcept;

}  // namespace holovar::forms
