// A check box: a caption with an access key ("&") beside a box that the user ticks, on as
// many lines as its width needs.
#pragma once

#include "forms/control.h"

namespace holovar::forms {

class CheckBox : public Control {
  public:
    bool Checked() const;
    void SetChecked(bool checked);

  private:
    friend class Form;

    void Create(Form& form, const ControlPlacement& placement);
};

}  // namespace holovar::forms
