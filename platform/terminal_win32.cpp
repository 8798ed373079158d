// Terminal output on Windows: UTF-16 to a console, UTF-8 to a pipe or a file.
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
    if (IsConsole(handle)) {
        const std::wstring wide = Wide(text);
        DWORD written = 0;
        return ::WriteConsoleW(handle, wide.data(), static_cast<DWORD>(wide.size()), &written,
                               nullptr) != 0;
    }
    // A pipe or a file gets the UTF-8 itself, whatever the console's code page: it holds every
    // name, and a letter that the code page lacks cannot turn into a look-alike naming another
    // file. An unpaired surrogate of a name stays in its three-byte form, which no UTF-8 reader
    // takes for a character.
    std::size_t done = 0;
    while (done < text.size()) {
        DWORD written = 0;
        if (!::WriteFile(handle, text.data() + done, static_cast<DWORD>(text.size() - done),
                         &written, nullptr)) {
            return false;
        }
        done += written;
    }
    return true;
}

}  // namespace holovar::platform
