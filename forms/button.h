// A push button: a caption with an access key ("&"), maybe the default button, maybe closing
// its modal form with a result.
#pragma once

#include <functional>

#include "forms/control.h"
#include "forms/form_layout.h"

namespace holovar::forms {

class Button : public Control {
  public:
    std::function<void()> on_click;

  private:
    friend class Form;

    void Create(Form& form, const ControlPlacement& placement);
    void Notify(WORD code) override;

    ModalResult modal_result_ = ModalResult::kNone;
};

}  // namespace holovar::forms
