// Message boxes through MessageBoxW, the texts converted exactly.
#include "forms/message_box.h"

#include "forms/window_error.h"
#include "platform/win32_text.h"

namespace holovar::forms {

void ShowMessageBox(std::string_view text, std::string_view title) {
    if (::MessageBoxW(nullptr, platform::Wide(text).c_str(), platform::Wide(title).c_str(),
                      MB_OK) == 0) {
        ThrowLastWindowError("MessageBoxW");
    }
}

bool AskYesOrNo(HWND owner, std::string_view text, std::string_view title) {
    const int answer =
        ::MessageBoxW(owner, platform::Wide(text).c_str(), platform::Wide(title).c_str(),
                      MB_YESNO | MB_ICONQUESTION | MB_DEFBUTTON2);
    if (answer == 0) ThrowLastWindowError("MessageBoxW");
    return answer == IDYES;
}

void ShowErrorBox(HWND owner, std::string_view text, std::string_view title) {
    ShowErrorBox(owner, platform::Wide(text).c_str(), platform::Wide(title).c_str());
}

void ShowErrorBox(HWND owner, const wchar_t* text, const wchar_t* title) noexcept {
    // This box reports errors: one that it cannot show has nowhere left to go.
    ::MessageBoxW(owner, text, title, MB_OK | MB_ICONERROR);
}

}  // namespace holovar::forms
