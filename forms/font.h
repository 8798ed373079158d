// The fonts of a layout, made for the screen's resolution.
#pragma once

#include "forms/form_layout.h"
#include "forms/window_handles.h"

namespace holovar::forms {

// `layout` with `style` instead of its own, its height scaled from the design resolution.
UniqueFont MakeFont(const FontLayout& layout, FontStyle style, int dpi);

}  // namespace holovar::forms
