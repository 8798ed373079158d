// A component that is a system control on a form: its text, its state and the keyboard focus,
// and the notifications that its form passes on to it.
#pragma once

#include <string>
#include <string_view>

#include "forms/form_layout.h"
#include "forms/window.h"
#include "platform/win32.h"

namespace holovar::forms {

class Form;

// A row of a layout scaled to its form's resolution, with the control's identifier.
struct ControlPlacement {
    int id;
    int left;  // in the form's client area
    int top;
    int width;  // kFitText for a side that follows the text
    int height;
    bool tab_stop;
    std::string_view text;
    const ComponentLook& look;
};

class Control : public Window {
  public:
    void SetText(std::string_view text);
    std::string Text() const;

    void SetEnabled(bool enabled);
    bool Enabled() const;

    // Where the control lies in its form's client area, in the screen's pixels.
    Bounds Placed() const;
    // Moves the control's left side to `left` in its form's client area, in the screen's pixels.
    void SetLeft(int left);

  protected:
    Control() = default;
    // A control leaves its form before its window goes, so the form passes nothing on to it.
    ~Control() override;

    // Makes the system control `system_class` on `form` with its kind's styles, in the form's
    // font, and takes its messages over.
    void CreateControl(Form& form, const wchar_t* system_class, DWORD style, DWORD ex_style,
                       const ControlPlacement& placement);

    Form& OwningForm() const { return *form_; }

    virtual void TextChanged() {}

  private:
    friend class Form;

    // A WM_COMMAND notification of this control, passed on by the form.
    virtual void Notify(WORD /*code*/) {}

    // WM_CTLCOLORSTATIC for this control: sets the colours and returns the background brush,
    // or returns none for the system's colours.
    virtual HBRUSH StaticColours(HDC /*dc*/) { return nullptr; }

    Application& OwningApplication() const override;

    Form* form_ = nullptr;
};

}  // namespace holovar::forms
