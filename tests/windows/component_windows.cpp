// Children are matched by the exact corner that the form layer gives them, or as the nearest
// on a line after another.
#include "tests/windows/component_windows.h"

#include <vector>

#include "forms/dpi.h"

namespace holovar {

namespace {

struct Child {
    HWND window;
    RECT bounds;  // in the parent's client area
};

BOOL CALLBACK AddChild(HWND child, LPARAM children) {
    reinterpret_cast<std::vector<Child>*>(children)->push_back({child, ClientBounds(child)});
    return TRUE;
}

std::vector<Child> ChildrenOf(HWND parent) {
    std::vector<Child> children;
    ::EnumChildWindows(parent, &AddChild, reinterpret_cast<LPARAM>(&children));
    return children;
}

// The child on the line of `label`, the nearest after it; none when there is none.
HWND RightNeighbour(HWND parent, HWND label) {
    if (label == nullptr) return nullptr;
    const RECT of = ClientBounds(label);
    HWND nearest = nullptr;
    LONG nearest_left = 0;
    for (const Child& child : ChildrenOf(parent)) {
        if (child.bounds.top != of.top || child.bounds.left <= of.left) continue;
        if (nearest == nullptr || child.bounds.left < nearest_left) {
            nearest = child.window;
            nearest_left = child.bounds.left;
        }
    }
    return nearest;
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
    for (const Child& child : ChildrenOf(parent)) {
        if (child.bounds.left == corner.x && child.bounds.top == corner.y) return child.window;
    }
    return nullptr;
}

// The origin is added unscaled, so it must be scaled already: at 96, the icon's top is 8 for the
// panel plus 24 for its own 30, so 32.
POINT ScaledCorner(int left, int top, int dpi, POINT origin) {
    return {origin.x + forms::ScaleToDpi(left, dpi), origin.y + forms::ScaleToDpi(top, dpi)};
}

AboutBoxChildren FindAboutBoxChildren(HWND about, int dpi) {
    // The About window's design: Panel1 holds all but the OK button. The links follow the
    // contact label, wherever its width puts them.
    const POINT panel = ScaledCorner(10, 10, dpi);
    const auto in_panel = [&](int left, int top) {
        return ChildAt(about, ScaledCorner(left, top, dpi, panel));
    };
    const HWND comments = in_panel(10, 128);
    const HWND label1 = RightNeighbour(about, comments);
    const HWND label2 =
        label1 == nullptr
            ? nullptr
            : ChildAt(about, {ClientBounds(label1).left, ScaledCorner(0, 152, dpi, panel).y});
    return {
        .panel = ChildAt(about, panel),
        .icon = in_panel(38, 30),
        .product_name = in_panel(108, 20),
        .version = in_panel(108, 49),
        .copyright = in_panel(10, 98),
        .comments = comments,
        .label1 = label1,
        .label2 = label2,
        .ok_button = ChildAt(about, ScaledCorner(137, 222, dpi)),
    };
}

}  // namespace holovar
