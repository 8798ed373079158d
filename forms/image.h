// An image showing an icon of the program file, stretched to the image's size.
#pragma once

#include "forms/control.h"
#include "forms/window_handles.h"

namespace holovar::forms {

class Image : public Control {
  public:
    // Gives the image a size in screen pixels, whatever the form's resolution.
    void SetSize(int width, int height);

  private:
    friend class Form;

    void Create(Form& form, const ControlPlacement& placement);

    // Loads the icon at the image's size, so it shows at that size.
    void ShowIcon();

    int icon_resource_ = 0;
    UniqueIcon icon_;
};

}  // namespace holovar::forms
