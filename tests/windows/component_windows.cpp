// Children are matched by the exact corner that the form layer gives them.
#include "tests/windows/component_windows.h"

#include "platform/forms/dpi.h"

namespace holovar {

namespace {

// Finds windows by position alone: a search walks the windows below a parent and stops at the
// first whose corner equals the wanted one. The corner goes in and the handle comes out through
// one struct, passed as the callback's parameter. The About window's lookup repeats this search
// for each component.
struct FoundChild {
    POINT corner;
    HWND child = nullptr;
};

BOOL CALLBACK FindChildAt(HWND child, LPARAM found_child) {
    auto& found = *reinterpret_cast<FoundChild*>(found_child);
    const RECT bounds = ClientBounds(child);
    if (bounds.left != found.corner.x || bounds.top != found.corner.y) return TRUE;
    found.child = child;
    return FALSE;
}

}  // namespace

RECT ClientBounds(HWND child) {
    // The system gives screen coordinates, which are then mapped, as two points, into the parent's
    // client area.
    RECT bounds{};
    ::GetWindowRect(child, &bounds);
    ::MapWindowPoints(nullptr, ::GetParent(child), reinterpret_cast<POINT*>(&bounds), 2);
    return bounds;
}

HWND ChildAt(HWND parent, POINT corner) {
    FoundChild found{corner};
    ::EnumChildWindows(parent, &FindChildAt, reinterpret_cast<LPARAM>(&found));
    return found.child;
}

// The origin is added unscaled, so it must be scaled already: at 96, the icon's top is 8 for the
// panel plus 24 for its own 30, so 32.
POINT ScaledCorner(int left, int top, int dpi, POINT origin) {
    return {origin.x + forms::ScaleToDpi(left, dpi), origin.y + forms::ScaleToDpi(top, dpi)};
}

AboutBoxChildren FindAboutBoxChildren(HWND about, int dpi) {
    // The About window's design: Panel1 holds all but the OK button.
    const POINT panel = ScaledCorner(10, 10, dpi);
    const auto in_panel = [&](int left, int top) {
        return ChildAt(about, ScaledCorner(left, top, dpi, panel));
    };
    return {
        .panel = ChildAt(about, panel),
        .icon = in_panel(38, 30),
        .product_name = in_panel(108, 20),
        .version = in_panel(108, 49),
        .copyright = in_panel(10, 98),
        .comments = in_panel(10, 128),
        .label1 = in_panel(64, 128),
        .label2 = in_panel(64, 152),
        .ok_button = ChildAt(about, ScaledCorner(137, 222, dpi)),
    };
}

}  // namespace holovar
