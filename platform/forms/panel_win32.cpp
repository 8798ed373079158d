// Panels are STATIC etched frames, whose edge is a lowered outer and a raised inner bevel.
#include "platform/forms/panel.h"

#include "platform/forms/form.h"

namespace holovar::forms {

void Panel::Create(Form& form, const ControlPlacement& placement) {
    // The form makes panels last, beneath their components, and clipped by them.
    CreateControl(form, L"STATIC", SS_ETCHEDFRAME | WS_CLIPSIBLINGS, 0, placement);
}

}  // namespace holovar::forms
