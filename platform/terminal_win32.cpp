// The standard streams on Windows: texts in UTF-16 to a console and UTF-8 to a pipe or a file;
// the filter's bytes through ReadFile and WriteFile on the handles themselves, which never
// translate line ends as the C library's text mode does.
#include <string>

#include "platform/file_calls_win32.h"
#include "platform/io_error.h"
#include "platform/terminal.h"
#include "platform/terminal_system.h"
#include "platform/win32.h"
#include "platform/win32_text.h"

namespace holovar::platform {

namespace {

HANDLE Handle(Stream stream) {
    switch (stream) {
        case Stream::kInput:
            return ::GetStdHandle(STD_INPUT_HANDLE);
        case Stream::kOutput:
            return ::GetStdHandle(STD_OUTPUT_HANDLE);
        case Stream::kError:
            break;
    }
    return ::GetStdHandle(STD_ERROR_HANDLE);
}

bool IsConsole(HANDLE handle) {
    DWORD mode = 0;
    return ::GetConsoleMode(handle, &mode) != 0;
}

}  // namespace

// A broken pipe fails the write by itself, and a handle that the program lacks is never reused.
void PrepareStandardStreams() {}

NativeFile OpenStandardInput() {
    HANDLE own = nullptr;
    if (!file_calls::DuplicateHandle(Handle(Stream::kInput), &own)) ThrowLastIoError();
    return reinterpret_cast<NativeFile>(own);
}

// A copy meant for standard output names CON, which goes to the console as a device does.
bool IsStandardOutput(std::string_view) { return false; }

namespace detail {

NativeFile StandardInputFile() { return reinterpret_cast<NativeFile>(Handle(Stream::kInput)); }
NativeFile StandardOutputFile() { return reinterpret_cast<NativeFile>(Handle(Stream::kOutput)); }

// A pipe whose reader has closed it, or is closing it.
bool IsClosedPipe(std::uint32_t system_code) {
    return system_code == ERROR_BROKEN_PIPE || system_code == ERROR_NO_DATA;
}

// Windows has no SIGPIPE: the code is the status a POSIX shell gives a program that it ended,
// which Git for Windows exits with as well.
void EndForClosedPipe() { ::ExitProcess(141); }

}  // namespace detail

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
            if (stream == Stream::kOutput && detail::IsClosedPipe(::GetLastError())) {
                detail::EndForClosedPipe();
            }
            return false;
        }
        done += written;
    }
    return true;
}

}  // namespace holovar::platform
