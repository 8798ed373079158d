// The program's windows are found among the top-level windows by its process and the class of
// our forms; every wait ends as soon as its window shows.
#include "tests/windows/started_program.h"

#include <chrono>
#include <stdexcept>
#include <string>
#include <thread>

#include "platform/win32_text.h"

namespace holovar {

namespace {

// The value under the desktop key that LogPixelsSetting replaces for its lifetime; the
// constructor, Write and the destructor must all name the same one.
constexpr const wchar_t* kLogPixels = L"LogPixels";

// Only a guard against a hang.
constexpr auto kLongWhile = std::chrono::seconds(60);

// What FindForm looks for, with its answer in the last field. EnumWindows hands its callback a
// single LPARAM, so the criteria and the result travel together.
struct FoundForm {
    DWORD process;
    const wchar_t* window_class;
    HWND owner;  // none for the main window; a message box is found whatever its owner
    HWND form = nullptr;
};

constexpr const wchar_t* kFormClass = L"HolovarForm";
constexpr const wchar_t* kDialogClass = L"#32770";

// Returning FALSE ends the enumeration at the first match, TRUE goes on to the next top-level
// window. Hidden windows are passed over, so a form counts only once it shows.
BOOL CALLBACK FindForm(HWND window, LPARAM found_form) {
    auto& found = *reinterpret_cast<FoundForm*>(found_form);
    DWORD process = 0;
    ::GetWindowThreadProcessId(window, &process);
    wchar_t name[32] = {};
    ::GetClassNameW(window, name, 32);
    // The class constant is compared as a pointer here, so a caller wanting a dialog must pass
    // kDialogClass itself, not an equal string; otherwise the owner has to match too.
    if (process == found.process && ::IsWindowVisible(window) &&
        ::lstrcmpW(name, found.window_class) == 0 &&
        (found.window_class == kDialogClass || ::GetWindow(window, GW_OWNER) == found.owner)) {
        found.form = window;
        return FALSE;
    }
    return TRUE;
}

// Polls until a matching window shows or a minute has gone by, and then gives null.
// WaitForInputIdle returns early once the program waits for input, so the short sleep is what
// keeps the later rounds from spinning.
HWND WaitForForm(HANDLE process, DWORD process_id, const wchar_t* window_class, HWND owner) {
    FoundForm found{process_id, window_class, owner};
    const auto give_up = std::chrono::steady_clock::now() + kLongWhile;
    while (found.form == nullptr && std::chrono::steady_clock::now() < give_up) {
        ::WaitForInputIdle(process, 1000);
        ::EnumWindows(&FindForm, reinterpret_cast<LPARAM>(&found));
        if (found.form == nullptr) std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    return found.form;
}

}  // namespace

LogPixelsSetting::LogPixelsSetting(DWORD dpi) {
    if (::RegCreateKeyExW(HKEY_CURRENT_USER, L"Control Panel\\Desktop", 0, nullptr, 0,
                          KEY_QUERY_VALUE | KEY_SET_VALUE, nullptr, &key_,
                          nullptr) != ERROR_SUCCESS) {
        // The destructor does not run for a constructor that throws, so nothing is put back or
        // closed here; no key was opened.
        throw std::runtime_error("cannot open the desktop settings");
    }
    DWORD old = 0;
    DWORD size = sizeof(old);
    if (::RegQueryValueExW(key_, kLogPixels, nullptr, nullptr, reinterpret_cast<BYTE*>(&old),
                           &size) == ERROR_SUCCESS) {
        // Stays empty when the value did not exist, which tells the destructor to delete it rather
        // than write one back.
        old_ = old;
    }
    Write(dpi);
}

LogPixelsSetting::~LogPixelsSetting() {
    if (old_) {
        Write(*old_);
    } else {
        ::RegDeleteValueW(key_, kLogPixels);
    }
    ::RegCloseKey(key_);
}

void LogPixelsSetting::Write(DWORD dpi) {
    ::RegSetValueExW(key_, kLogPixels, 0, REG_DWORD, reinterpret_cast<const BYTE*>(&dpi),
                     sizeof(dpi));
}

// The face's name is kept as a member because the destructor needs it again to restore or delete
// the value.
FontReplacementSetting::FontReplacementSetting(const wchar_t* face, const wchar_t* replacement)
    : face_(face) {
    if (::RegCreateKeyExW(HKEY_CURRENT_USER, L"Software\\Wine\\Fonts\\Replacements", 0, nullptr, 0,
                          KEY_QUERY_VALUE | KEY_SET_VALUE, nullptr, &key_,
                          nullptr) != ERROR_SUCCESS) {
        throw std::runtime_error("cannot open Wine's font replacements");
    }
    wchar_t old[256] = {};
    // One character less than the buffer: a registry string may be stored without its terminator,
    // and the zeroed last element then ends it.
    DWORD size = sizeof(old) - sizeof(wchar_t);
    DWORD type = 0;
    if (::RegQueryValueExW(key_, face, nullptr, &type, reinterpret_cast<BYTE*>(old), &size) ==
            ERROR_SUCCESS &&
        type == REG_SZ) {
        old_ = old;
    }
    // A REG_SZ size is in bytes and includes the terminator: a name of 5 characters is written as
    // 6 * 2 = 12 bytes.
    const std::wstring value = replacement;
    ::RegSetValueExW(key_, face, 0, REG_SZ, reinterpret_cast<const BYTE*>(value.c_str()),
                     static_cast<DWORD>((value.size() + 1) * sizeof(wchar_t)));
}

FontReplacementSetting::~FontReplacementSetting() {
    if (old_) {
        ::RegSetValueExW(key_, face_.c_str(), 0, REG_SZ,
                         reinterpret_cast<const BYTE*>(old_->c_str()),
                         static_cast<DWORD>((old_->size() + 1) * sizeof(wchar_t)));
    } else {
        ::RegDeleteValueW(key_, face_.c_str());
    }
    ::RegCloseKey(key_);
}

StartedProgram::StartedProgram(std::string_view program_file,
                               const std::vector<std::string>& arguments) {
    const std::wstring name = platform::Wide(program_file);
    wchar_t program[MAX_PATH] = {};
    ::GetFullPathNameW(name.c_str(), MAX_PATH, program, nullptr);
    // The quotes keep a path with spaces as one argument. CreateProcessW may write into its
    // command line, so this has to be a modifiable string and not a literal.
    std::wstring line = L"\"" + std::wstring(program) + L"\"";
    for (const std::string& argument : arguments) line += L" \"" + platform::Wide(argument) + L"\"";
    STARTUPINFOW startup{};
    startup.cb = sizeof(startup);
    if (!::CreateProcessW(program, line.data(), nullptr, nullptr, FALSE, 0, nullptr, nullptr,
                          &startup, &started_)) {
        throw std::runtime_error("cannot start " + std::string(program_file));
    }
    ::CloseHandle(started_.hThread);
    // The main window is the visible form without an owner. It is null when none showed in time,
    // and the methods below check for that.
    main_window_ = WaitForForm(started_.hProcess, started_.dwProcessId, kFormClass, nullptr);
}

// TerminateProcess only starts the ending, so the wait makes sure the process is gone before the
// next test goes on. After a successful Close there is nothing left to do.
StartedProgram::~StartedProgram() {
    if (started_.hProcess == nullptr) return;
    ::TerminateProcess(started_.hProcess, 1);
    ::WaitForSingleObject(started_.hProcess, INFINITE);
    ::CloseHandle(started_.hProcess);
}

// Waits for a second form whose owner is the main window, up to the same limit.
HWND StartedProgram::OwnedForm() const {
    if (main_window_ == nullptr) return nullptr;
    return WaitForForm(started_.hProcess, started_.dwProcessId, kFormClass, main_window_);
}

HWND StartedProgram::ShownMessageBox() const {
    if (main_window_ == nullptr) return nullptr;
    // The null owner is not looked at for the dialog class.
    return WaitForForm(started_.hProcess, started_.dwProcessId, kDialogClass, nullptr);
}

DWORD StartedProgram::Close() {
    // A program without its window is ended by the destructor.
    DWORD status = 1;
    if (main_window_ == nullptr) return status;
    ::PostMessageW(main_window_, WM_CLOSE, 0, 0);
    if (::WaitForSingleObject(started_.hProcess, 60000) == WAIT_OBJECT_0) {
        ::GetExitCodeProcess(started_.hProcess, &status);
        ::CloseHandle(started_.hProcess);
        // Marks the process as ended and its handle as closed, so the destructor leaves both
        // alone. If the wait ran out, the handle stays and the destructor ends the process; the
        // caller gets 1.
        started_.hProcess = nullptr;
    }
    return status;
}

}  // namespace holovar
