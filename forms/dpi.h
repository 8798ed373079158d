// The screen's resolution for a window, and design lengths scaled to it.
#pragma once

#include "platform/win32.h"

namespace holovar::forms {

// Pixels per inch of the screen that shows `window`.
int ScreenDpi(HWND window);

// A length in design pixels at `dpi`, rounded to the nearest pixel.
int ScaleToDpi(int length, int dpi);

}  // namespace holovar::forms
