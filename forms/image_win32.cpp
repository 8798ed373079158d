// Images are STATIC icon controls that draw their icon at the control's own size.
#include "forms/image.h"

#include "forms/form.h"
#include "forms/window_error.h"

namespace holovar::forms {

void Image::Create(Form& form, const ControlPlacement& placement) {
    icon_resource_ = placement.look.icon_resource;
    CreateControl(form, L"STATIC", SS_ICON | SS_REALSIZECONTROL, 0, placement);
    // Loading needs the window and its client size, so this follows CreateControl.
    ShowIcon();
}

void Image::SetSize(int width, int height) {
    ::SetWindowPos(Handle(), nullptr, 0, 0, width, height,
                   SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
    // The loaded icon has fixed pixel dimensions, so a new size needs the resource loaded again.
    ShowIcon();
}

void Image::ShowIcon() {
    RECT size{};
    ::GetClientRect(Handle(), &size);
    const HANDLE loaded =
        ::LoadImageW(::GetModuleHandleW(nullptr), MAKEINTRESOURCEW(icon_resource_), IMAGE_ICON,
                     size.right, size.bottom, LR_DEFAULTCOLOR);
    if (loaded == nullptr) ThrowLastWindowError("LoadImageW");
    UniqueIcon icon(static_cast<HICON>(loaded));
    ::SendMessageW(Handle(), STM_SETICON, reinterpret_cast<WPARAM>(icon.Get()), 0);
    // Destroys the previous icon, so it comes after STM_SETICON has taken the old handle out of
    // use. A failed load throws before this and leaves any earlier icon in place.
    icon_ = std::move(icon);
}

}  // namespace holovar::forms
