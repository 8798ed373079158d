// Owners of Win32 handles and device contexts: each released once, when its owner goes.
#pragma once

#include <utility>

#include "platform/win32.h"

namespace holovar::forms {

template <class Handle, void (*kRelease)(Handle)>
class UniqueHandle {
  public:
    UniqueHandle() = default;
    explicit UniqueHandle(Handle handle) : handle_(handle) {}
    ~UniqueHandle() { Reset(); }
    UniqueHandle(UniqueHandle&& other) noexcept : handle_(other.Release()) {}
    UniqueHandle& operator=(UniqueHandle&& other) noexcept {
        if (this != &other) {
            Reset();
            handle_ = other.Release();
        }
        return *this;
    }

    Handle Get() const { return handle_; }

    // Gives the handle up without releasing it, for a handle that the system released.
    Handle Release() { return std::exchange(handle_, nullptr); }

    void Reset() {
        if (handle_ != nullptr) kRelease(std::exchange(handle_, nullptr));
    }

  private:
    Handle handle_ = nullptr;
};

inline void DeleteFontHandle(HFONT font) { ::DeleteObject(font); }
inline void DestroyIconHandle(HICON icon) { ::DestroyIcon(icon); }
inline void DestroyWindowHandle(HWND window) { ::DestroyWindow(window); }

using UniqueFont = UniqueHandle<HFONT, DeleteFontHandle>;
using UniqueIcon = UniqueHandle<HICON, DestroyIconHandle>;
using UniqueWindow = UniqueHandle<HWND, DestroyWindowHandle>;

// The device context of a window's client area, for measuring and reading its figures.
class WindowDc {
  public:
    explicit WindowDc(HWND window) : window_(window), dc_(::GetDC(window)) {}
    ~WindowDc() {
        if (dc_ != nullptr) ::ReleaseDC(window_, dc_);
    }
    WindowDc(const WindowDc&) = delete;
    WindowDc& operator=(const WindowDc&) = delete;

    HDC Get() const { return dc_; }

  private:
    HWND window_;
    HDC dc_;
};

// A font selected into a device context for as long as it lives.
class SelectedFont {
  public:
    SelectedFont(HDC dc, HFONT font) : dc_(dc), previous_(::SelectObject(dc, font)) {}
    ~SelectedFont() { ::SelectObject(dc_, previous_); }
    SelectedFont(const SelectedFont&) = delete;
    SelectedFont& operator=(const SelectedFont&) = delete;

  private:
    HDC dc_;
    HGDIOBJ previous_;
};

}  // namespace holovar::forms
