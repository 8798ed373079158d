// Labels are STATIC controls with SS_NOTIFY, so that they see the mouse and report clicks.
#include "forms/label.h"

#include <string>

#include "forms/font.h"
#include "forms/form.h"
#include "forms/window_text.h"

namespace holovar::forms {

void Label::Create(Form& form, const ControlPlacement& placement) {
    const ComponentLook& look = placement.look;
    font_layout_ = look.font.value_or(form.FormFont());
    colour_ = look.colour;
    hand_cursor_ = look.hand_cursor;
    word_wrap_ = look.word_wrap;
    // A side given as kFitText follows the text; Fit leaves the other at its current size.
    fit_width_ = placement.width == kFitText;
    fit_height_ = placement.height == kFitText;
    // A label shows its text as written: it has no access key of its own.
    const DWORD style = SS_NOTIFY | SS_NOPREFIX | (word_wrap_ ? SS_LEFT : SS_LEFTNOWORDWRAP);
    CreateControl(form, L"STATIC", style, 0, placement);
    SetFontStyle(font_layout_.style);
}

void Label::SetFontStyle(FontStyle style) {
    UniqueFont font = MakeFont(font_layout_, style, OwningForm().Dpi());
    ::SendMessageW(Handle(), WM_SETFONT, reinterpret_cast<WPARAM>(font.Get()), TRUE);
    // The control uses the font without owning it, so the old one is deleted here, once WM_SETFONT
    // has replaced it. Fit measures with font_ and therefore has to come later.
    font_ = std::move(font);
    style_ = style;
    Fit();
}

void Label::Fit() {
    if (!fit_width_ && !fit_height_) return;
    RECT current{};
    ::GetClientRect(Handle(), &current);
    std::wstring text = WideTextOf(Handle());
    // An empty label keeps the height of a line.
    if (text.empty()) text = L" ";
    // Wrapped text is measured within the current width, and its height follows: three lines of 16
    // pixels each need 48. Unwrapped text starts from zero and gets the full width of its single
    // line.
    RECT needed{0, 0, word_wrap_ ? current.right : 0, 0};
    {
        // The two are destroyed in reverse order, so the former font is selected again before the
        // context is released.
        const WindowDc dc(Handle());
        const SelectedFont selected(dc.Get(), font_.Get());
        ::DrawTextW(dc.Get(), text.c_str(), static_cast<int>(text.size()), &needed,
                    DT_CALCRECT | DT_NOPREFIX | DT_EXPANDTABS |
                        (word_wrap_ ? DT_WORDBREAK : DT_SINGLELINE));
    }
    ::SetWindowPos(Handle(), nullptr, 0, 0, fit_width_ ? needed.right : current.right,
                   fit_height_ ? needed.bottom : current.bottom,
                   SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
    ::InvalidateRect(Handle(), nullptr, TRUE);
}

LRESULT Label::HandleMessage(UINT message, WPARAM wparam, LPARAM lparam) {
    switch (message) {
        case WM_MOUSEMOVE:
            // One TrackMouseEvent request yields one WM_MOUSELEAVE, so it is made once per visit
            // of the mouse. If it fails, the flag stays false and the next move tries again.
            if (!tracking_leave_) {
                TRACKMOUSEEVENT track{sizeof(track), TME_LEAVE, Handle(), 0};
                tracking_leave_ = ::TrackMouseEvent(&track) != FALSE;
            }
            if (on_mouse_move) on_mouse_move(*this);
            break;
        case WM_MOUSELEAVE:
            tracking_leave_ = false;
            if (on_mouse_leave) on_mouse_leave(*this);
            break;
        case WM_SETCURSOR:
            if (hand_cursor_) {
                ::SetCursor(::LoadCursorW(nullptr, IDC_HAND));
                // Ends the handling here, since the default would put the class's cursor back in
                // place of the hand.
                return TRUE;
            }
            break;
        default:
            break;
    }
    return DefaultHandling(message, wparam, lparam);
}

void Label::Notify(WORD code) {
    if (code == STN_CLICKED && on_click) on_click();
}

HBRUSH Label::StaticColours(HDC dc) {
    if (!colour_) return nullptr;
    ::SetTextColor(dc, RGB(colour_->red, colour_->green, colour_->blue));
    ::SetBkColor(dc, ::GetSysColor(COLOR_BTNFACE));
    // This brush belongs to the system and must not be deleted; it matches the background colour
    // set behind the text.
    return ::GetSysColorBrush(COLOR_BTNFACE);
}

}  // namespace holovar::forms
