// The About window at 96 and 144 pixels per inch: holovar.exe started under each of Wine's
// LogPixels settings, its About button clicked, and the About window measured from outside.
// The icon keeps its 32 × 32 pixels while the rest scales, and the links start after their label
// in a wider font too.
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "forms/dpi.h"
#include "platform/win32.h"
#include "tests/windows/component_windows.h"
#include "tests/windows/started_program.h"

namespace holovar {
namespace {

// RECT's right and bottom edges lie just outside the rectangle, so plain differences give the size
// in pixels.
SIZE SizeOf(const RECT& bounds) { return {bounds.right - bounds.left, bounds.bottom - bounds.top}; }

// Lengths are written at the design's 120 pixels per inch and scaled for each pass: the OK
// button's height of 30 becomes 24 at 96 and 36 at 144.
TEST(AboutWindowLayout, ScalesWithTheScreenWhileTheIconKeepsItsOwnSize) {
    std::vector<LONG> name_heights;
    for (const int dpi : {96, 144}) {
        SCOPED_TRACE("at " + std::to_string(dpi) + " pixels per inch");
        const auto scaled = [dpi](int length) { return forms::ScaleToDpi(length, dpi); };
        // Declared before the program, so the setting is there when holovar.exe starts and is
        // destroyed only after the program object.
        const LogPixelsSetting setting(static_cast<DWORD>(dpi));
        StartedProgram program(HOLOVAR_PROGRAM);
        ASSERT_NE(program.MainWindow(), nullptr) << "holovar.exe showed no window";
        // ChildAt needs the exact corner; a button one pixel off is not found.
        const HWND about_button = ChildAt(program.MainWindow(), ScaledCorner(52, 117, dpi));
        ASSERT_NE(about_button, nullptr);
        ::PostMessageW(about_button, BM_CLICK, 0, 0);
        const HWND about = program.OwnedForm();
        ASSERT_NE(about, nullptr) << "the About button showed no window";

        RECT client{};
        ::GetClientRect(about, &client);
        EXPECT_EQ(client.right, scaled(367));
        EXPECT_EQ(client.bottom, scaled(262));
        // The lookup goes by scaled corners, so each null check below also checks a position. The
        // panel's corner and a child's offset are scaled apart, then added: the icon's top is 8 +
        // 24 = 32 at 96.
        const AboutBoxChildren children = FindAboutBoxChildren(about, dpi);
        ASSERT_NE(children.panel, nullptr);
        EXPECT_EQ(SizeOf(ClientBounds(children.panel)).cx, scaled(346));
        EXPECT_EQ(SizeOf(ClientBounds(children.panel)).cy, scaled(198));
        ASSERT_NE(children.icon, nullptr) << "the icon is not at its scaled place";
        // The literal 32 is left unscaled in both passes; only the icon's corner moves with the
        // resolution.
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
    // Guards the indexing below; the loop's order puts the height at 96 first and the one at 144
    // second.
    ASSERT_EQ(name_heights.size(), 2u);
    EXPECT_LT(name_heights[0], name_heights[1]) << "the fonts scale too";
}

struct LinkSetting {
    const char* what;
    int dpi;
    const wchar_t* font;  // in place of the windows' own; none for theirs
};

TEST(AboutWindowLayout, EachLinkStartsAfterTheContactLabelWhateverTheFontOrTheResolution) {
    // The order matters: the last row compares its label with the width that the row before it
    // stored.
    const LinkSetting settings[] = {
        {"at 96 pixels per inch", 96, nullptr},
        {"at 144 pixels per inch", 144, nullptr},
        {"at 120 pixels per inch", 120, nullptr},
        {"in a wider font, at 120 pixels per inch", 120, L"DejaVu Sans Mono"},
    };
    std::optional<LONG> own_font_label_width;
    for (const LinkSetting& setting : settings) {
        SCOPED_TRACE(setting.what);
        const LogPixelsSetting resolution(static_cast<DWORD>(setting.dpi));
        // Stays empty for rows without a font. Like the resolution, it is declared ahead of the
        // program so that it outlives it.
        std::optional<FontReplacementSetting> font;
        if (setting.font != nullptr) font.emplace(L"MS Sans Serif", setting.font);
        StartedProgram program(HOLOVAR_PROGRAM);
        ASSERT_NE(program.MainWindow(), nullptr) << "holovar.exe showed no window";
        const HWND about_button = ChildAt(program.MainWindow(), ScaledCorner(52, 117, setting.dpi));
        ASSERT_NE(about_button, nullptr);
        ::PostMessageW(about_button, BM_CLICK, 0, 0);
        const HWND about = program.OwnedForm();
        ASSERT_NE(about, nullptr) << "the About button showed no window";

        // The e-mail link is the nearest child with the label's top and a greater left; the web
        // link must share that link's left edge exactly.
        const AboutBoxChildren children = FindAboutBoxChildren(about, setting.dpi);
        ASSERT_NE(children.comments, nullptr);
        ASSERT_NE(children.label1, nullptr) << "no link on the contact label's line";
        ASSERT_NE(children.label2, nullptr) << "the web link is not below the e-mail link";
        const RECT label = ClientBounds(children.comments);
        // The lookup accepts a link that starts inside the label, so the overlap shows only here.
        // With a label from 20 to 100, a link at 90 is found but fails, and so does one at 100,
        // which would touch it.
        EXPECT_GT(ClientBounds(children.label1).left, label.right) << "the e-mail link overlaps";
        EXPECT_GT(ClientBounds(children.label2).left, label.right) << "the web link overlaps";
        // Taken at 120 only, the resolution of the wider font's row, so that the two widths differ
        // by the font alone.
        if (setting.dpi == 120 && setting.font == nullptr) own_font_label_width = SizeOf(label).cx;
        if (setting.font != nullptr) {
            ASSERT_TRUE(own_font_label_width.has_value());
            // Shows that the replacement took effect; otherwise the checks above would merely
            // repeat the row before.
            EXPECT_GT(SizeOf(label).cx, *own_font_label_width) << "the font is no wider";
        }

        ::PostMessageW(about, WM_CLOSE, 0, 0);
        EXPECT_EQ(program.Close(), 0u) << "holovar.exe did not end by its window's closing";
    }
}

}  // namespace
}  // namespace holovar
