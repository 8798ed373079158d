// Check boxes are BUTTON controls that tick and untick themselves when clicked; the form's
// dialog handling gives them their access key.
#include "forms/check_box.h"

#include "forms/form.h"

namespace holovar::forms {

void CheckBox::Create(Form& form, const ControlPlacement& placement) {
    // A caption longer than the box's width wraps, rather than running under its neighbours.
    CreateControl(form, L"BUTTON", BS_AUTOCHECKBOX | BS_MULTILINE, 0, placement);
}

bool CheckBox::Checked() const {
    return ::SendMessageW(Handle(), BM_GETCHECK, 0, 0) == BST_CHECKED;
}

void CheckBox::SetChecked(bool checked) {
    ::SendMessageW(Handle(), BM_SETCHECK, checked ? BST_CHECKED : BST_UNCHECKED, 0);
}

}  // namespace holovar::forms
