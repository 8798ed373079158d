// Forms are windows of our own dialog class, so the system's dialog handling (tab order, the
// default button, the focus kept across activation) works for the controls made on them.
#include "forms/form.h"

#include <shellapi.h>

#include <algorithm>
#include <limits>
#include <numeric>
#include <tuple>

#include "forms/application.h"
#include "forms/dpi.h"
#include "forms/font.h"
#include "forms/window_error.h"
#include "forms/window_text.h"
#include "platform/win32_text.h"

namespace holovar::forms {

namespace {

constexpr wchar_t kFormClassName[] = L"HolovarForm";

// Identifiers of the controls on a form count up from here, clear of IDOK and IDCANCEL, which
// the dialog keys send.
constexpr int kFirstControlId = 100;

// A window that takes no input while it lives, if it took any before.
class DisabledWindow {
  public:
    explicit DisabledWindow(HWND window)
        : window_(window), was_enabled_(window != nullptr && ::EnableWindow(window, FALSE) == 0) {}
    ~DisabledWindow() {
        if (was_enabled_) ::EnableWindow(window_, TRUE);
    }
    DisabledWindow(const DisabledWindow&) = delete;
    DisabledWindow& operator=(const DisabledWindow&) = delete;

  private:
    HWND window_;
    bool was_enabled_;
};

void FinishDrop(HDROP drop) { ::DragFinish(drop); }

// The files of one drop, which the system keeps until the drop is finished.
using UniqueDrop = UniqueHandle<HDROP, FinishDrop>;

std::vector<std::string> DroppedPaths(HDROP drop) {
    constexpr UINT kCountQuery = 0xFFFFFFFF;
    const UINT count = ::DragQueryFileW(drop, kCountQuery, nullptr, 0);
    std::vector<std::string> paths;
    for (UINT index = 0; index < count; ++index) {
        std::wstring path(::DragQueryFileW(drop, index, nullptr, 0), L'\0');
        // The size given counts the terminating null, which std::wstring keeps beyond its end.
        ::DragQueryFileW(drop, index, path.data(), static_cast<UINT>(path.size() + 1));
        paths.push_back(platform::Narrow(path));
    }
    return paths;
}

}  // namespace

Form::Form(Application& application) : application_(application) {}

ATOM Form::RegisterFormClass(HICON icon) {
    WNDCLASSEXW form_class{};
    form_class.cbSize = sizeof(form_class);
    form_class.lpfnWndProc = &Procedure;
    // The room that the system's dialog handling keeps its state in.
    form_class.cbWndExtra = DLGWINDOWEXTRA;
    form_class.hInstance = ::GetModuleHandleW(nullptr);
    form_class.hIcon = icon;
    form_class.hCursor = ::LoadCursorW(nullptr, IDC_ARROW);
    form_class.hbrBackground = ::GetSysColorBrush(COLOR_BTNFACE);
    form_class.lpszClassName = kFormClassName;
    const ATOM registered = ::RegisterClassExW(&form_class);
    if (registered == 0) ThrowLastWindowError("RegisterClassExW");
    return registered;
}

void Form::UnregisterFormClass() {
    ::UnregisterClassW(kFormClassName, ::GetModuleHandleW(nullptr));
}

void Form::SetCaption(std::string_view caption) { SetTextOf(Handle(), caption); }

std::string Form::Caption() const { return TextOf(Handle()); }

void Form::Show() {
    ::ShowWindow(Handle(), SW_SHOW);
    const HWND first = ::GetNextDlgTabItem(Handle(), nullptr, FALSE);
    if (first != nullptr) {
        ::SendMessageW(Handle(), WM_NEXTDLGCTL, reinterpret_cast<WPARAM>(first), TRUE);
    }
}

void Form::Close() { ::SendMessageW(Handle(), WM_CLOSE, 0, 0); }

ModalResult Form::ShowModal() {
    {
        const DisabledWindow main_window(application_.MainWindow());
        modal_ = true;
        modal_result_ = ModalResult::kNone;
        Show();
        MSG message{};
        while (modal_result_ == ModalResult::kNone) {
            const BOOL got = ::GetMessageW(&message, nullptr, 0, 0);
            if (got <= 0) {
                // The program is ending: the main loop must see the request too.
                if (got == 0) ::PostQuitMessage(static_cast<int>(message.wParam));
                modal_result_ = ModalResult::kCancel;
                break;
            }
            application_.Dispatch(message);
        }
        modal_ = false;
    }
    // The main window takes input again before this one hides, so that it becomes active.
    ::ShowWindow(Handle(), SW_HIDE);
    return std::exchange(modal_result_, ModalResult::kNone);
}

void Form::EndModal(ModalResult result) {
    if (modal_) modal_result_ = result;
}

std::vector<std::size_t> Form::CreationOrder(const std::vector<RowOrder>& rows) {
    // Tab follows the order of the child windows. A component that Tab passes by goes just
    // before the next one in the table that Tab stops at, so that a label comes before the box
    // it names, as screen readers expect; panels go last, beneath their components.
    std::vector<int> keys(rows.size());
    int next_stop = kNoTabStop;
    for (std::size_t index = rows.size(); index-- > 0;) {
        if (rows[index].tab_order != kNoTabStop) next_stop = rows[index].tab_order;
        keys[index] = next_stop == kNoTabStop ? std::numeric_limits<int>::max() : next_stop;
    }
    std::vector<std::size_t> order(rows.size());
    std::iota(order.begin(), order.end(), std::size_t{0});
    std::stable_sort(order.begin(), order.end(), [&](std::size_t left, std::size_t right) {
        return std::tie(rows[left].is_panel, keys[left]) <
               std::tie(rows[right].is_panel, keys[right]);
    });
    return order;
}

void Form::CreateFormWindow(std::string_view caption, BorderStyle border, int client_width,
                            int client_height, const FontLayout& font) {
    const DWORD style = WS_CAPTION | WS_SYSMENU | WS_CLIPCHILDREN |
                        (border == BorderStyle::kSingle ? WS_MINIMIZEBOX : 0u);
    const DWORD ex_style =
        WS_EX_CONTROLPARENT | (border == BorderStyle::kDialog ? WS_EX_DLGMODALFRAME : 0u);
    // Other forms belong to the main window: they stay above it and have no taskbar button.
    const HWND handle = ::CreateWindowExW(ex_style, kFormClassName, platform::Wide(caption).c_str(),
                                          style, CW_USEDEFAULT, CW_USEDEFAULT, CW_USEDEFAULT,
                                          CW_USEDEFAULT, application_.MainWindow(), nullptr,
                                          ::GetModuleHandleW(nullptr), static_cast<Window*>(this));
    if (handle == nullptr) ThrowLastWindowError("CreateWindowExW");

    dpi_ = ScreenDpi(handle);
    font_layout_ = font;
    font_ = MakeFont(font, font.style, dpi_);

    RECT frame{0, 0, ScaleToDpi(client_width, dpi_), ScaleToDpi(client_height, dpi_)};
    ::AdjustWindowRectEx(&frame, style, FALSE, ex_style);
    const int width = frame.right - frame.left;
    const int height = frame.bottom - frame.top;
    MONITORINFO monitor{};
    monitor.cbSize = sizeof(monitor);
    ::GetMonitorInfoW(::MonitorFromWindow(handle, MONITOR_DEFAULTTOPRIMARY), &monitor);
    const RECT& area = monitor.rcWork;
    ::SetWindowPos(handle, nullptr, area.left + (area.right - area.left - width) / 2,
                   area.top + (area.bottom - area.top - height) / 2, width, height,
                   SWP_NOZORDER | SWP_NOACTIVATE);
}

ControlPlacement Form::Place(const Bounds& bounds, POINT origin, int tab_order,
                             std::string_view text, const ComponentLook& look) const {
    const auto scale = [this](int length) {
        return length == kFitText ? kFitText : ScaleToDpi(length, dpi_);
    };
    return {kFirstControlId + static_cast<int>(controls_.size()),
            origin.x + ScaleToDpi(bounds.left, dpi_),
            origin.y + ScaleToDpi(bounds.top, dpi_),
            scale(bounds.width),
            scale(bounds.height),
            tab_order != kNoTabStop,
            text,
            look};
}

void Form::AcceptDroppedFiles() { ::DragAcceptFiles(Handle(), TRUE); }

void Form::RefuseEvent(bool given) {
    if (given) throw std::logic_error("a layout binds an event that its component does not raise");
}

void Form::RemoveControl(const Control& control) {
    controls_.erase(std::remove(controls_.begin(), controls_.end(), &control), controls_.end());
}

Control* Form::ControlOf(LPARAM child) const {
    const auto found =
        std::find_if(controls_.begin(), controls_.end(), [&](const Control* control) {
            return reinterpret_cast<LPARAM>(control->Handle()) == child;
        });
    return found == controls_.end() ? nullptr : *found;
}

LRESULT Form::HandleMessage(UINT message, WPARAM wparam, LPARAM lparam) {
    switch (message) {
        case WM_COMMAND:
            if (Control* control = ControlOf(lparam)) {
                control->Notify(HIWORD(wparam));
            } else if (LOWORD(wparam) == IDCANCEL) {
                // Esc, as the dialog keys send it.
                EndModal(ModalResult::kCancel);
            }
            return 0;
        case WM_CTLCOLORSTATIC:
            if (Control* control = ControlOf(lparam)) {
                if (const HBRUSH brush = control->StaticColours(reinterpret_cast<HDC>(wparam))) {
                    return reinterpret_cast<LRESULT>(brush);
                }
            }
            break;
        case WM_DROPFILES: {
            const UniqueDrop drop(reinterpret_cast<HDROP>(wparam));
            if (on_drop_files_) on_drop_files_(DroppedPaths(drop.Get()));
            return 0;
        }
        case WM_CLOSE:
            if (modal_) {
                EndModal(ModalResult::kCancel);
            } else {
                close_pending_ = true;
            }
            return 0;
        case WM_DESTROY:
            if (application_.IsMainForm(*this)) ::PostQuitMessage(0);
            break;
        default:
            break;
    }
    return DefaultHandling(message, wparam, lparam);
}

void Form::AfterMessages() noexcept {
    if (!close_pending_) return;
    close_pending_ = false;
    ::DestroyWindow(Handle());
}

}  // namespace holovar::forms
