// Window texts through the W functions, converted exactly.
#include "forms/window_text.h"

#include "forms/window_error.h"
#include "platform/win32_text.h"

namespace holovar::forms {

std::wstring WideTextOf(HWND window) {
    // The extra character is room for the terminator: a text of 3 needs a buffer of 4.
    std::wstring text(static_cast<std::size_t>(::GetWindowTextLengthW(window)) + 1, L'\0');
    // The reported length may exceed the real one, so the count actually copied, without
    // terminator, decides. A failed read gives an empty text.
    text.resize(static_cast<std::size_t>(
        ::GetWindowTextW(window, text.data(), static_cast<int>(text.size()))));
    return text;
}

std::string TextOf(HWND window) { return platform::Narrow(WideTextOf(window)); }

void SetTextOf(HWND window, std::string_view text) {
    if (!::SetWindowTextW(window, platform::Wide(text).c_str())) {
        ThrowLastWindowError("SetWindowTextW");
    }
}

}  // namespace holovar::forms
