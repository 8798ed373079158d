// Wine names a file on its Unix side through exports of its own, and starts Unix programs such
// as /bin/sh as it starts Windows ones.
#include "tests/support/unix_side_win32.h"

#include <stdexcept>
#include <string>

#include "platform/win32.h"
#include "platform/win32_text.h"
#include "tests/support/temp_folder.h"

namespace holovar::test_support {

namespace {

// Wine's own exports from kernel32, which name a file on its Unix side and back.
using UnixFileNameFunction = char*(__cdecl*)(const wchar_t*);
using DosFileNameFunction = wchar_t*(__cdecl*)(const char*);

template <typename Function>
Function WineFunction(const char* name) {
    const FARPROC found = ::GetProcAddress(::GetModuleHandleW(L"kernel32.dll"), name);
    if (found == nullptr) {
        throw std::runtime_error(std::string("not under Wine, which has ") + name +
                                 ": no Unix side to reach the files through");
    }
    // Through the generic function pointer type, which any function pointer converts to.
    return reinterpret_cast<Function>(reinterpret_cast<void (*)()>(found));
}

// The changes of a folder's names, which Wine sees however they are made.
class ChangeNotification {
  public:
    explicit ChangeNotification(const std::string& folder)
        : handle_(::FindFirstChangeNotificationW(platform::Wide(folder).c_str(), FALSE,
                                                 FILE_NOTIFY_CHANGE_DIR_NAME)) {
        if (handle_ == INVALID_HANDLE_VALUE) throw std::runtime_error("cannot watch " + folder);
    }
    ~ChangeNotification() { ::FindCloseChangeNotification(handle_); }
    ChangeNotification(const ChangeNotification&) = delete;
    ChangeNotification& operator=(const ChangeNotification&) = delete;

    // Waits for a change since the last one waited for.
    void Wait() const {
        if (::WaitForSingleObject(handle_, INFINITE) != WAIT_OBJECT_0 ||
            !::FindNextChangeNotification(handle_)) {
            throw std::runtime_error("cannot wait for a folder's change");
        }
    }

  private:
    HANDLE handle_;
};

bool Exists(const std::string& path) {
    return ::GetFileAttributesW(platform::Wide(path).c_str()) != INVALID_FILE_ATTRIBUTES;
}

}  // namespace

std::wstring DosNameOfUnixFile(const char* unix_name) {
    static const auto dos_file_name = WineFunction<DosFileNameFunction>("wine_get_dos_file_name");
    wchar_t* const name = dos_file_name(unix_name);
    if (name == nullptr) throw std::runtime_error(std::string("no Windows name for ") + unix_name);
    std::wstring dos_name(name);
    ::HeapFree(::GetProcessHeap(), 0, name);
    return dos_name;
}

std::string QuotedUnixName(std::string_view path) {
    static const auto unix_file_name =
        WineFunction<UnixFileNameFunction>("wine_get_unix_file_name");
    char* const name = unix_file_name(platform::Wide(path).c_str());
    if (name == nullptr) throw std::runtime_error("no Unix name for " + std::string(path));
    std::string quoted = "'";
    for (const char* c = name; *c != '\0'; ++c) quoted += *c == '\'' ? "'\\''" : std::string(1, *c);
    quoted += '\'';
    ::HeapFree(::GetProcessHeap(), 0, name);
    return quoted;
}

// Runs `command` with /bin/sh. Wine starts a Unix program without a handle to wait on or an
// exit status, so the command's last step makes a folder that tells whether it succeeded, and
// the wait is for a change of the folder that holds it.
void RunOnUnixSide(const std::string& command) {
    const TempFolder signals;
    const std::string done = signals.PathOf("done");
    const std::string failed = signals.PathOf("failed");
    const std::string script = "(" + command + ") && mkdir " + QuotedUnixName(done) + " || mkdir " +
                               QuotedUnixName(failed);
    if (script.find_first_of("\"\\") != std::string::npos) {
        throw std::runtime_error("a Unix command that cannot be quoted: " + command);
    }
    // Asked for before the start, so that no change goes unseen.
    const ChangeNotification change(signals.Path());
    const std::wstring shell = DosNameOfUnixFile("/bin/sh");
    std::wstring line = L"sh -c \"" + platform::Wide(script) + L"\"";
    STARTUPINFOW startup{};
    startup.cb = sizeof(startup);
    PROCESS_INFORMATION started{};
    if (!::CreateProcessW(shell.c_str(), line.data(), nullptr, nullptr, FALSE, 0, nullptr, nullptr,
                          &startup, &started)) {
        throw std::runtime_error("cannot start /bin/sh for: " + command);
    }
    if (started.hProcess != nullptr) ::CloseHandle(started.hProcess);
    if (started.hThread != nullptr) ::CloseHandle(started.hThread);
    while (!Exists(done)) {
        if (Exists(failed)) throw std::runtime_error("failed on the Unix side: " + command);
        change.Wait();
    }
}

}  // namespace holovar::test_support
