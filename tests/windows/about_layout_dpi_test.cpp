// The About window at 96 and 144 pixels per inch: holovar.exe started under each of Wine's
// LogPixels settings, its About button clicked, and the About window measured from outside.
// The icon keeps its 32 × 32 pixels while the rest scales.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/forms/dpi.h"
#include "platform/win32.h"
#include "tests/windows/component_windows.h"
#include "tests/windows/started_program.h"

namespace holovar {
namespace {

// Opens the About window of a freshly started program once per resolution and checks the sizes
// found there. The main window leads to the About button, the button to the About window, and that
// window to its children by their scaled corners. Expected lengths are design values at 120 pixels
// per inch. The product name's heights outlive each pass, to be compared at the end.
SIZE SizeOf(const RECT& bounds) { return {bounds.right - bounds.left, bounds.bottom - bounds.top}; }

TEST(AboutWindowLayout, ScalesWithTheScreenWhileTheIconKeepsItsOwnSize) {
    std::vector<LONG> name_heights;
    for (const int dpi : {96, 144}) {
        SCOPED_TRACE("at " + std::to_string(dpi) + " pixels per inch");
        // A length of 30 becomes 24 at 96 and 36 at 144.
        const auto scaled = [dpi](int length) { return forms::ScaleToDpi(length, dpi); };
        // Constructed before the program, which must start with the setting in force; being
        // declared first, it is also destroyed after it.
        const LogPixelsSetting setting(static_cast<DWORD>(dpi));
        StartedProgram program(HOLOVAR_PROGRAM);
        ASSERT_NE(program.MainWindow(), nullptr) << "holovar.exe showed no window";
        const HWND about_button = ChildAt(program.MainWindow(), ScaledCorner(52, 117, dpi));
        ASSERT_NE(about_button, nullptr);
        ::PostMessageW(about_button, BM_CLICK, 0, 0);
        // Posted rather than sent, the click does not hold this thread until the program has
        // handled it.
        const HWND about = program.OwnedForm();
        ASSERT_NE(about, nullptr) << "the About button showed no window";

        RECT client{};
        ::GetClientRect(about, &client);
        EXPECT_EQ(client.right, scaled(367));
        EXPECT_EQ(client.bottom, scaled(262));
        const AboutBoxChildren children = FindAboutBoxChildren(about, dpi);
        ASSERT_NE(children.panel, nullptr);
        EXPECT_EQ(SizeOf(ClientBounds(children.panel)).cx, scaled(346));
        EXPECT_EQ(SizeOf(ClientBounds(children.panel)).cy, scaled(198));
        ASSERT_NE(children.icon, nullptr) << "the icon is not at its scaled place";
        EXPECT_EQ(SizeOf(ClientBounds(children.icon)).cx, 32);
        EXPECT_EQ(SizeOf(ClientBounds(children.icon)).cy, 32);
        ASSERT_NE(children.ok_button, nullptr);
        EXPECT_EQ(SizeOf(ClientBounds(children.ok_button)).cx, scaled(92));
        EXPECT_EQ(SizeOf(ClientBounds(children.ok_button)).cy, scaled(30));
        ASSERT_NE(children.product_name, nullptr);
        name_heights.push_back(SizeOf(ClientBounds(children.product_name)).cy);

        // The About window first, then the program.
        ::PostMessageW(about, WM_CLOSE, 0, 0);
        EXPECT_EQ(program.Close(), 0u) << "holovar.exe did not end by its window's closing";
    }
    ASSERT_EQ(name_heights.size(), 2u);
    // Index 0 is the pass at 96 and index 1 the one at 144; only their order is checked, not a
    // ratio.
    EXPECT_LT(name_heights[0], name_heights[1]) << "the fonts scale too";
}

}  // namespace
}  // namespace holovar
