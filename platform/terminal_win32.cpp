// Terminal output on Windows: UTF-16 to a console, the console's code page to a pipe or file.
#include <string>

#include "platform/terminal.h"
#include "platform/win32.h"
#include "platform/win32_text.h"

namespace holovar::platform {

namespace {

HANDLE Handle(Stream stream) {
    return ::GetStdHandle(stream == Stream::kOutput ? STD_OUTPUT_HANDLE : STD_ERROR_HANDLE);
}

bool IsConsole(HANDLE handle) {
    DWORD mode = 0;
    return ::GetConsoleMode(handle, &mode) != 0;
}

}  // namespace

bool IsTerminal(Stream stream) { return IsConsole(Handle(stream)); }

bool WriteText(Stream stream, std::string_view text) {
    const HANDLE handle = Handle(stream);
    const std::wstring wide = Wide(text);
    if (IsConsole(handle)) {
        DWORD written = 0;
        return ::WriteConsoleW(handle, wide.data(), static_cast<DWORD>(wide.size()), &written,
                               nullptr) != 0;
    }
    const UINT code_page = ::GetConsoleOutputCP() != 0 ? ::GetConsoleOutputCP() : ::GetACP();
    // A file name shown with a look-alike letter would name another file: what the code page
    // cannot hold becomes its default character. UTF-8 holds everything and takes no flags.
    const DWORD flags = code_page == CP_UTF8 ? 0 : WC_NO_BEST_FIT_CHARS;
    const int size = ::WideCharToMultiByte(
        code_page, flags, wide.data(), static_cast<int>(wide.size()), nullptr, 0, nullptr, nullptr);
    std::string bytes(static_cast<std::size_t>(size), '\0');
    ::WideCharToMultiByte(code_page, flags, wide.data(), static_cast<int>(wide.size()),
                          bytes.data(), size, nullptr, nullptr);
    std::size_t done = 0;
    while (done < bytes.size()) {
        DWORD written = 0;
        if (!::WriteFile(handle, bytes.data() + done, static_cast<DWORD>(bytes.size() - done),
                         &written, nullptr)) {
            return false;
        }
        done += written;
    }
    return true;
}

}  // namespace holovar::platform
