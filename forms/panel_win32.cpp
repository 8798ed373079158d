// Panels are STATIC etched frames, whose edge is a lowered outer and a raised inner bevel.
#include "forms/panel.h"

#include "forms/form.h"

namespace holovar::forms {

void Panel::Create(Form& form, const ControlPlacement& placement) {
    // The form makes panels last, beneath their components, and clipped by them.
    CreateControl(form, L"STATIC", SS_ETCHEDFRAME | WS_CLIPSIBLINGS, 0, placement);
}

LRESULT Panel::HandleMessage(UINT message, WPARAM wparam, LPARAM lparam) {
    // The frame draws its edge only, and the form leaves its children's places unpainted.
    if (message == WM_ERASEBKGND) {
        RECT inside{};
        ::GetClientRect(Handle(), &inside);
        ::FillRect(reinterpret_cast<HDC>(wparam), &inside, ::GetSysColorBrush(COLOR_BTNFACE));
        return TRUE;
    }
    return DefaultHandling(message, wparam, lparam);
}

}  // namespace holovar::forms
