// Push buttons are BUTTON controls; the form's dialog handling knows the default one.
#include "forms/button.h"

#include "forms/form.h"

namespace holovar::forms {

void Button::Create(Form& form, const ControlPlacement& placement) {
    modal_result_ = placement.look.modal_result;
    const bool is_default = placement.look.is_default;
    CreateControl(form, L"BUTTON", is_default ? BS_DEFPUSHBUTTON : BS_PUSHBUTTON, 0, placement);
    if (is_default) {
        ::SendMessageW(form.Handle(), DM_SETDEFID, static_cast<WPARAM>(placement.id), 0);
    }
}

void Button::Notify(WORD code) {
    if (code != BN_CLICKED) return;
    if (modal_result_ != ModalResult::kNone) OwningForm().EndModal(modal_result_);
    if (on_click) on_click();
}

}  // namespace holovar::forms
