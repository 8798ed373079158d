// GetDpiForWindow where the system has it (Windows 10 and later), else the device context's.
#include "forms/dpi.h"

#include "forms/form_layout.h"
#include "forms/window_handles.h"

namespace holovar::forms {

namespace {

using GetDpiForWindowFunction = UINT(WINAPI*)(HWND);

GetDpiForWindowFunction FindGetDpiForWindow() {
    const FARPROC found = ::GetProcAddress(::GetModuleHandleW(L"user32.dll"), "GetDpiForWindow");
    // Through the generic function pointer type, which any function pointer converts to.
    return reinterpret_cast<GetDpiForWindowFunction>(reinterpret_cast<void (*)()>(found));
}

}  // namespace

int ScreenDpi(HWND window) {
    static const GetDpiForWindowFunction get_dpi_for_window = FindGetDpiForWindow();
    if (get_dpi_for_window != nullptr) {
        const UINT dpi = get_dpi_for_window(window);
        if (dpi != 0) return static_cast<int>(dpi);
    }
    const WindowDc dc(window);
    return ::GetDeviceCaps(dc.Get(), LOGPIXELSY);
}

int ScaleToDpi(int length, int dpi) { return ::MulDiv(length, dpi, kDesignDpi); }

}  // namespace holovar::forms
