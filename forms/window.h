// A window of ours, a form or a control: it owns its handle and gets its messages through the
// layer's one window procedure, which finds the object and keeps exceptions on our side of it.
#pragma once

#include "forms/window_handles.h"
#include "platform/win32.h"

namespace holovar::forms {

class Application;

class Window {
  public:
    Window(const Window&) = delete;
    Window& operator=(const Window&) = delete;

    HWND Handle() const { return window_.Get(); }

  protected:
    Window() = default;
    virtual ~Window();

    // The layer's window procedure: the class procedure of forms, and that of every control
    // once it is subclassed. A form's window is made with its object as the creation
    // parameter and binds itself to it at WM_NCCREATE.
    static LRESULT CALLBACK Procedure(HWND handle, UINT message, WPARAM wparam, LPARAM lparam);

    // Takes a system control's messages over; its own procedure handles what we leave.
    void Subclass(HWND handle);

    // One message; the default is the handling of the window's own class.
    virtual LRESULT HandleMessage(UINT message, WPARAM wparam, LPARAM lparam);

    LRESULT DefaultHandling(UINT message, WPARAM wparam, LPARAM lparam);

    // Runs once the outermost message that this window is handling is over.
    virtual void AfterMessages() noexcept {}

    // Whose error box shows the errors of this window's handlers.
    virtual Application& OwningApplication() const = 0;

  private:
    static Window* FromHandle(HWND handle);

    UniqueWindow window_;
    WNDPROC system_procedure_ = nullptr;  // a subclassed control's own
    int message_depth_ = 0;
};

}  // namespace holovar::forms
