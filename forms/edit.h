// A single-line edit box that reports every change of its text.
#pragma once

#include <functional>

#include "forms/control.h"

namespace holovar::forms {

class Edit : public Control {
  public:
    // After every change of the text, typed or set.
    std::function<void()> on_change;

  private:
    friend class Form;

    void Create(Form& form, const ControlPlacement& placement);
    void Notify(WORD code) override;
};

}  // namespace holovar::forms
