// Edit boxes are EDIT controls; EN_CHANGE comes for typing and for WM_SETTEXT alike.
#include "forms/edit.h"

#include "forms/form.h"

namespace holovar::forms {

void Edit::Create(Form& form, const ControlPlacement& placement) {
    CreateControl(form, L"EDIT", ES_AUTOHSCROLL, WS_EX_CLIENTEDGE, placement);
}

void Edit::Notify(WORD code) {
    if (code == EN_CHANGE && on_change) on_change();
}

}  // namespace holovar::forms
