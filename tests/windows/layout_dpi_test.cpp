// The main window's layout at 96, 120 and 144 pixels per inch: holovar.exe started under each
// of Wine's LogPixels settings, its window measured from outside against the window's own
// layout table. The setting is the whole session's, so this program runs alone.
#include <gtest/gtest.h>

#include <iterator>
#include <string>
#include <variant>
#include <vector>

#include "platform/win32.h"
#include "platform/win32_text.h"
#include "tests/windows/component_windows.h"
#include "tests/windows/started_program.h"
#include "windows/hlform_layout.h"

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

// The system's window class of each kind of component in the layout.
const wchar_t* SystemClass(const forms::ComponentField<TForm1>& component) {
    if (std::holds_alternative<forms::Edit TForm1::*>(component)) return L"Edit";
    if (std::holds_alternative<forms::Button TForm1::*>(component)) return L"Button";
    if (std::holds_alternative<forms::CheckBox TForm1::*>(component)) return L"Button";
    return L"Static";
}

int Scaled(int length, int dpi) { return ::MulDiv(length, dpi, forms::kDesignDpi); }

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

        EXPECT_EQ(measured.client.right, Scaled(kForm1Layout.client_width, dpi));
        EXPECT_EQ(measured.client.bottom, Scaled(kForm1Layout.client_height, dpi));
        ASSERT_EQ(measured.children.size(), std::size(kForm1Components));
        int label_height = 0;
        for (const forms::ComponentLayout<TForm1>& row : kForm1Components) {
            const forms::Bounds& designed = row.bounds;
            const wchar_t* system_class = SystemClass(row.component);
            if (designed.width == forms::kFitText) {
                // The prompt fits its text, in the form's font scaled with the rest.
                for (const ChildWindow& child : measured.children) {
                    if (::lstrcmpiW(child.system_class.c_str(), system_class) != 0) continue;
                    EXPECT_EQ(child.bounds.left, Scaled(designed.left, dpi));
                    EXPECT_EQ(child.bounds.top, Scaled(designed.top, dpi));
                    label_height = child.bounds.bottom - child.bounds.top;
                }
                continue;
            }
            const RECT bounds{Scaled(designed.left, dpi), Scaled(designed.top, dpi),
                              Scaled(designed.left, dpi) + Scaled(designed.width, dpi),
                              Scaled(designed.top, dpi) + Scaled(designed.height, dpi)};
            EXPECT_TRUE(Has(measured, system_class, bounds))
                << platform::Narrow(system_class) << " at " << bounds.left << "," << bounds.top
                << " " << bounds.right - bounds.left << "x" << bounds.bottom - bounds.top;
        }
        // Each component inside the window, and none over another, the row of the letters box
        // below the buttons included.
        for (auto child = measured.children.begin(); child != measured.children.end(); ++child) {
            RECT inside{};
            EXPECT_TRUE(::IntersectRect(&inside, &child->bounds, &measured.client) &&
                        ::EqualRect(&inside, &child->bounds))
                << platform::Narrow(child->system_class) << " at " << child->bounds.left << ","
                << child->bounds.top << " lies outside the window";
            for (auto other = std::next(child); other != measured.children.end(); ++other) {
                RECT overlap{};
                EXPECT_FALSE(::IntersectRect(&overlap, &child->bounds, &other->bounds))
                    << platform::Narrow(child->system_class) << " at " << child->bounds.left << ","
                    << child->bounds.top << " overlaps " << platform::Narrow(other->system_class)
                    << " at " << other->bounds.left << "," << other->bounds.top;
            }
        }
        const int font_height = kForm1Layout.font.height;
        EXPECT_GE(label_height, Scaled(font_height, dpi));
        EXPECT_LT(label_height, Scaled(2 * font_height, dpi));
        label_heights.push_back(label_height);
    }
    ASSERT_EQ(label_heights.size(), 3u);
    EXPECT_LT(label_heights[0], label_heights[1]);
    EXPECT_LT(label_heights[1], label_heights[2]);
}

}  // namespace
}  // namespace holovar
