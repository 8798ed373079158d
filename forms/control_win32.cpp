// Controls made with CreateWindowExW and subclassed, so that the layer sees their messages.
#include "forms/control.h"

#include <algorithm>

#include "forms/form.h"
#include "forms/window_error.h"
#include "forms/window_text.h"
#include "platform/win32_text.h"

namespace holovar::forms {

Control::~Control() {
    if (form_ != nullptr) form_->RemoveControl(*this);
}

void Control::SetText(std::string_view text) {
    SetTextOf(Handle(), text);
    TextChanged();
}

std::string Control::Text() const { return TextOf(Handle()); }

void Control::SetEnabled(bool enabled) { ::EnableWindow(Handle(), enabled ? TRUE : FALSE); }

bool Control::Enabled() const { return ::IsWindowEnabled(Handle()) != FALSE; }

Bounds Control::Placed() const {
    RECT bounds{};
    ::GetWindowRect(Handle(), &bounds);
    ::MapWindowPoints(nullptr, form_->Handle(), reinterpret_cast<POINT*>(&bounds), 2);
    return {bounds.left, bounds.top, bounds.right - bounds.left, bounds.bottom - bounds.top};
}

void Control::SetLeft(int left) {
    const Bounds placed = Placed();
    ::SetWindowPos(Handle(), nullptr, left, placed.top, 0, 0,
                   SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
}

void Control::CreateControl(Form& form, const wchar_t* system_class, DWORD style, DWORD ex_style,
                            const ControlPlacement& placement) {
    form_ = &form;
    const DWORD common_style = WS_CHILD | WS_VISIBLE | (placement.tab_stop ? WS_TABSTOP : 0u) |
                               (placement.look.starts_disabled ? WS_DISABLED : 0u);
    const HWND handle = ::CreateWindowExW(
        ex_style, system_class, platform::Wide(placement.text).c_str(), common_style | style,
        placement.left, placement.top, std::max(placement.width, 0), std::max(placement.height, 0),
        form.Handle(), reinterpret_cast<HMENU>(static_cast<INT_PTR>(placement.id)),
        ::GetModuleHandleW(nullptr), nullptr);
    if (handle == nullptr) ThrowLastWindowError("CreateWindowExW");
    Subclass(handle);
    form.AddControl(*this);
    ::SendMessageW(handle, WM_SETFONT, reinterpret_cast<WPARAM>(form.FontHandle()), FALSE);
}

Application& Control::OwningApplication() const { return form_->OwningApplication(); }

}  // namespace holovar::forms
