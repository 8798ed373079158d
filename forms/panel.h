// A panel: a frame with a lowered outer and a raised inner bevel, on its parent's background,
// beneath the components that the layout puts in it.
#pragma once

#include "forms/control.h"

namespace holovar::forms {

class Panel : public Control {
  private:
    friend class Form;

    void Create(Form& form, const ControlPlacement& placement);

    LRESULT HandleMessage(UINT message, WPARAM wparam, LPARAM lparam) override;
};

}  // namespace holovar::forms
