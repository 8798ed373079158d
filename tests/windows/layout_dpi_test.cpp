// The main window's layout at 96, 120 and 144 pixels per inch: holovar.exe started under each
// of Wine's LogPixels settings, its window measured from outside. The setting is the whole
// session's, so this program runs alone.
#include <gtest/gtest.h>

#include <chrono>
#include <optional>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

#include "platform/win32.h"
#include "platform/win32_text.h"

namespace holovar {
namespace {

// Sets the screen resolution that programs started from now on see, and puts the old one back.
class LogPixelsSetting {
  public:
    explicit LogPixelsSetting(DWORD dpi) {
        if (::RegCreateKeyExW(HKEY_CURRENT_USER, L"Control Panel\\Desktop", 0, nullptr, 0,
                              KEY_QUERY_VALUE | KEY_SET_VALUE, nullptr, &key_,
                              nullptr) != ERROR_SUCCESS) {
            throw std::runtime_error("cannot open the desktop settings");
        }
        DWORD old = 0;
        DWORD size = sizeof(old);
        if (::RegQueryValueExW(key_, kName, nullptr, nullptr, reinterpret_cast<BYTE*>(&old),
                               &size) == ERROR_SUCCESS) {
            old_ = old;
        }
        Write(dpi);
    }
    ~LogPixelsSetting() {
        if (old_) {
            Write(*old_);
        } else {
            ::RegDeleteValueW(key_, kName);
        }
        ::RegCloseKey(key_);
    }
    LogPixelsSetting(const LogPixelsSetting&) = delete;
    LogPixelsSetting& operator=(const LogPixelsSetting&) = delete;

  private:
    static constexpr const wchar_t* kName = L"LogPixels";

    void Write(DWORD dpi) {
        ::RegSetValueExW(key_, kName, 0, REG_DWORD, reinterpret_cast<const BYTE*>(&dpi),
                         sizeof(dpi));
    }

    HKEY key_ = nullptr;
    std::optional<DWORD> old_;
};

struct ChildWindow {
    std::wstring system_class;
    RECT bounds;  // in the main window's client area
};

struct MeasuredWindow {
    RECT client;
    std::vector<ChildWindow> children;
};

struct FoundWindow {
    DWORD process;
    HWND window = nullptr;
};

BOOL CALLBACK FindProgramWindow(HWND window, LPARAM found_window) {
    auto& found = *reinterpret_cast<FoundWindow*>(found_window);
    DWORD process = 0;
    ::GetWindowThreadProcessId(window, &process);
    wchar_t name[32] = {};
    ::GetClassNameW(window, name, 32);
    if (process == found.process && ::IsWindowVisible(window) &&
        ::lstrcmpW(name, L"HolovarForm") == 0) {
        found.window = window;
        return FALSE;
    }
    return TRUE;
}

BOOL CALLBACK AddChild(HWND child, LPARAM measured_window) {
    auto& measured = *reinterpret_cast<MeasuredWindow*>(measured_window);
    wchar_t name[32] = {};
    ::GetClassNameW(child, name, 32);
    RECT bounds{};
    ::GetWindowRect(child, &bounds);
    ::MapWindowPoints(nullptr, ::GetParent(child), reinterpret_cast<POINT*>(&bounds), 2);
    measured.children.push_back({name, bounds});
    return TRUE;
}

// Starts holovar.exe, measures its main window once it shows, and closes it.
MeasuredWindow MeasureProgram() {
    const std::wstring unix_name = platform::Wide(HOLOVAR_PROGRAM);
    wchar_t program[MAX_PATH] = {};
    // The build names the program by a path from "/", which is on the current drive.
    ::GetFullPathNameW(unix_name.c_str(), MAX_PATH, program, nullptr);
    std::wstring line = L"\"" + std::wstring(program) + L"\"";
    STARTUPINFOW startup{};
    startup.cb = sizeof(startup);
    PROCESS_INFORMATION started{};
    if (!::CreateProcessW(program, line.data(), nullptr, nullptr, FALSE, 0, nullptr, nullptr,
                          &startup, &started)) {
        throw std::runtime_error("cannot start holovar.exe");
    }
    ::CloseHandle(started.hThread);

    FoundWindow found{started.dwProcessId};
    // Only a guard against a hang: the loop ends as soon as the window shows.
    const auto give_up = std::chrono::steady_clock::now() + std::chrono::seconds(60);
    while (found.window == nullptr && std::chrono::steady_clock::now() < give_up) {
        ::WaitForInputIdle(started.hProcess, 1000);
        ::EnumWindows(&FindProgramWindow, reinterpret_cast<LPARAM>(&found));
        if (found.window == nullptr) std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    MeasuredWindow measured{};
    if (found.window != nullptr) {
        ::GetClientRect(found.window, &measured.client);
        ::EnumChildWindows(found.window, &AddChild, reinterpret_cast<LPARAM>(&measured));
        ::PostMessageW(found.window, WM_CLOSE, 0, 0);
    } else {
        ::TerminateProcess(started.hProcess, 1);
    }
    DWORD status = 1;
    ::WaitForSingleObject(started.hProcess, 60000);
    ::GetExitCodeProcess(started.hProcess, &status);
    ::CloseHandle(started.hProcess);
    EXPECT_NE(found.window, nullptr) << "holovar.exe showed no window";
    EXPECT_EQ(status, 0u) << "holovar.exe did not end by its window's closing";
    return measured;
}

// The layout at the design resolution of 120 pixels per inch.
struct DesignedControl {
    const wchar_t* system_class;
    int left;
    int top;
    int width;
    int height;
};

constexpr int kClientWidth = 306;
constexpr int kClientHeight = 160;
constexpr DesignedControl kControls[] = {
    {L"Edit", 8, 30, 237, 24},      // Edit1
    {L"Button", 256, 27, 41, 31},   // PrBut
    {L"Button", 78, 69, 150, 31},   // HolovarBut
    {L"Button", 52, 117, 93, 31},   // AboutBut
    {L"Button", 165, 117, 93, 31},  // KonecBut
};
constexpr int kLabelLeft = 8;
constexpr int kLabelTop = 8;
constexpr int kFontHeight = 14;

int Scaled(int length, int dpi) { return ::MulDiv(length, dpi, 120); }

bool Has(const MeasuredWindow& measured, const wchar_t* system_class, const RECT& bounds) {
    for (const ChildWindow& child : measured.children) {
        if (::lstrcmpiW(child.system_class.c_str(), system_class) == 0 &&
            ::EqualRect(&child.bounds, &bounds)) {
            return true;
        }
    }
    return false;
}

TEST(MainWindowLayout, IsTheDesignScaledToTheScreensResolution) {
    std::vector<int> label_heights;
    for (const int dpi : {96, 120, 144}) {
        SCOPED_TRACE("at " + std::to_string(dpi) + " pixels per inch");
        const LogPixelsSetting setting(static_cast<DWORD>(dpi));
        const MeasuredWindow measured = MeasureProgram();

        EXPECT_EQ(measured.client.right, Scaled(kClientWidth, dpi));
        EXPECT_EQ(measured.client.bottom, Scaled(kClientHeight, dpi));
        for (const DesignedControl& control : kControls) {
            const RECT bounds{Scaled(control.left, dpi), Scaled(control.top, dpi),
                              Scaled(control.left, dpi) + Scaled(control.width, dpi),
                              Scaled(control.top, dpi) + Scaled(control.height, dpi)};
            EXPECT_TRUE(Has(measured, control.system_class, bounds))
                << platform::Narrow(control.system_class) << " at " << bounds.left << ","
                << bounds.top << " " << bounds.right - bounds.left << "x"
                << bounds.bottom - bounds.top;
        }
        // The prompt fits its text, in the form's font scaled with the rest.
        int label_height = 0;
        for (const ChildWindow& child : measured.children) {
            if (::lstrcmpiW(child.system_class.c_str(), L"Static") == 0) {
                EXPECT_EQ(child.bounds.left, Scaled(kLabelLeft, dpi));
                EXPECT_EQ(child.bounds.top, Scaled(kLabelTop, dpi));
                label_height = child.bounds.bottom - child.bounds.top;
            }
        }
        EXPECT_GE(label_height, Scaled(kFontHeight, dpi));
        EXPECT_LT(label_height, Scaled(2 * kFontHeight, dpi));
        label_heights.push_back(label_height);
    }
    ASSERT_EQ(label_heights.size(), 3u);
    EXPECT_LT(label_heights[0], label_heights[1]);
    EXPECT_LT(label_heights[1], label_heights[2]);
}

}  // namespace
}  // namespace holovar
