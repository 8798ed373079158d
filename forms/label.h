// A label: a static text sized to fit it, which may be clicked and hovered, with a font and a
// colour of its own.
#pragma once

#include <functional>
#include <optional>

#include "forms/control.h"
#include "forms/form_layout.h"
#include "forms/window_handles.h"

namespace holovar::forms {

class Label : public Control {
  public:
    // The label's font with another style; a fitting label grows or shrinks with it.
    void SetFontStyle(FontStyle style);
    FontStyle Style() const { return style_; }

    std::function<void()> on_click;
    std::function<void(Label&)> on_mouse_move;
    std::function<void(Label&)> on_mouse_leave;

  private:
    friend class Form;

    void Create(Form& form, const ControlPlacement& placement);

    LRESULT HandleMessage(UINT message, WPARAM wparam, LPARAM lparam) override;
    void Notify(WORD code) override;
    HBRUSH StaticColours(HDC dc) override;
    void TextChanged() override { Fit(); }

    // Sizes the fitting sides to the text in the current font.
    void Fit();

    FontLayout font_layout_{};
    FontStyle style_;
    UniqueFont font_;
    std::optional<Rgb> colour_;
    bool hand_cursor_ = false;
    bool word_wrap_ = false;
    bool fit_width_ = false;
    bool fit_height_ = false;
    bool tracking_leave_ = false;
};

}  // namespace holovar::forms
