// The one window procedure, which finds a window's object through GWLP_USERDATA.
#include "forms/window.h"

#include <exception>

#include "forms/application.h"

namespace holovar::forms {

Window::~Window() {
    const HWND handle = window_.Get();
    if (handle == nullptr) return;
    // The window's last messages, while window_ destroys it, go to its class, not to an object
    // that is going away.
    if (system_procedure_ != nullptr) {
        ::SetWindowLongPtrW(handle, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(system_procedure_));
    }
    ::SetWindowLongPtrW(handle, GWLP_USERDATA, 0);
}

Window* Window::FromHandle(HWND handle) {
    return reinterpret_cast<Window*>(::GetWindowLongPtrW(handle, GWLP_USERDATA));
}

void Window::Subclass(HWND handle) {
    window_ = UniqueWindow(handle);
    ::SetWindowLongPtrW(handle, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(this));
    system_procedure_ = reinterpret_cast<WNDPROC>(
        ::SetWindowLongPtrW(handle, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(&Procedure)));
}

LRESULT Window::HandleMessage(UINT message, WPARAM wparam, LPARAM lparam) {
    return DefaultHandling(message, wparam, lparam);
}

LRESULT Window::DefaultHandling(UINT message, WPARAM wparam, LPARAM lparam) {
    const HWND handle = window_.Get();
    if (system_procedure_ != nullptr) {
        return ::CallWindowProcW(system_procedure_, handle, message, wparam, lparam);
    }
    return ::DefDlgProcW(handle, message, wparam, lparam);
}

LRESULT CALLBACK Window::Procedure(HWND handle, UINT message, WPARAM wparam, LPARAM lparam) {
    if (message == WM_NCCREATE) {
        const auto* creation = reinterpret_cast<const CREATESTRUCTW*>(lparam);
        auto* form = static_cast<Window*>(creation->lpCreateParams);
        form->window_ = UniqueWindow(handle);
        ::SetWindowLongPtrW(handle, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(form));
    }
    Window* window = FromHandle(handle);
    // Only a form reaches here without its object: before WM_NCCREATE, or after its object
    // let it go. Forms are dialog windows of our own class.
    if (window == nullptr) return ::DefDlgProcW(handle, message, wparam, lparam);

    ++window->message_depth_;
    LRESULT result = 0;
    try {
        result = window->HandleMessage(message, wparam, lparam);
    } catch (...) {
        // Nothing may cross back into the system: the error goes to the error box here.
        window->OwningApplication().HandleException(std::current_exception());
    }
    // The system has destroyed the window; nothing is left to release.
    if (message == WM_NCDESTROY) window->window_.Release();
    if (--window->message_depth_ == 0) window->AfterMessages();
    return result;
}

}  // namespace holovar::forms
