// The program's components found from outside, as the windows at the places that its layouts
// give them, so that a test can drive the windows that the program itself made.
#pragma once

#include "platform/win32.h"

namespace holovar {

// The bounds of a child window in its parent's client area.
RECT ClientBounds(HWND child);

// The child window of `parent` whose top-left corner is at `corner` in its client area; none
// when there is none.
HWND ChildAt(HWND parent, POINT corner);

// A corner of a layout at the design resolution of 120 pixels per inch, scaled to `dpi` as the
// form layer scales it; `origin` is the corner of the panel that holds the component.
POINT ScaledCorner(int left, int top, int dpi, POINT origin = {0, 0});

struct AboutBoxChildren {
    HWND panel;
    HWND icon;
    HWND product_name;
    HWND version;
    HWND copyright;
    HWND comments;
    HWND label1;  // the e-mail link, on the contact label's line after it
    HWND label2;  // the web link, below the e-mail link
    HWND ok_button;
};

// The components of the About window `about`, made for `dpi` pixels per inch; a component
// that is not at its place is none.
AboutBoxChildren FindAboutBoxChildren(HWND about, int dpi);

}  // namespace holovar
