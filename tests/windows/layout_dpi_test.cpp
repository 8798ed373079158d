// The main window's layout at 96, 120 and 144 pixels per inch: holovar.exe started under each
// of Wine's LogPixels settings, its window measured from outside. The setting is the whole
// session's, so this program runs alone.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/win32.h"
#include "platform/win32_text.h"
#include "tests/windows/component_windows.h"
#include "tests/windows/started_program.h"

namespace holovar {
namespace {

struct ChildWindow {
    std::wstring system_class;
    RECT bounds;  // in the main window's client area
};

struct MeasuredWindow {
    RECT client;
    std::vector<ChildWindow> children;
};

BOOL CALLBACK AddChild(HWND child, LPARAM measured_window) {
    auto& measured = *reinterpret_cast<MeasuredWindow*>(measured_window);
    wchar_t name[32] = {};
    ::GetClassNameW(child, name, 32);
    measured.children.push_back({name, ClientBounds(child)});
    return TRUE;
}

// Starts holovar.exe, measures its main window once it shows, and closes it.
MeasuredWindow MeasureProgram() {
    StartedProgram program(HOLOVAR_PROGRAM);
    MeasuredWindow measured{};
    const HWND window = program.MainWindow();
    EXPECT_NE(window, nullptr) << "holovar.exe showed no window";
    if (window != nullptr) {
        ::GetClientRect(window, &measured.client);
        ::EnumChildWindows(window, &AddChild, reinterpret_cast<LPARAM>(&measured));
    }
    EXPECT_EQ(program.Close(), 0u) << "holovar.exe did not end by its window's closing";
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
