// holovar.exe keeps nothing between its starts: the letters box ticked in one starts from the
// language file again in the next, which is left as it was.
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <variant>

#include "forms/dpi.h"
#include "language/language_file.h"
#include "platform/path_parts.h"
#include "platform/win32.h"
#include "tests/support/temp_folder.h"
#include "tests/windows/component_windows.h"
#include "tests/windows/started_program.h"
#include "windows/hlform_layout.h"

namespace holovar {
namespace {

// The letters box of holovar.exe's main window, found at its place.
HWND LettersBoxOf(HWND window) {
    for (const forms::ComponentLayout<TForm1>& row : kForm1Components) {
        const auto* field = std::get_if<forms::CheckBox TForm1::*>(&row.component);
        if (field == nullptr || *field != &TForm1::CheckBox1) continue;
        return ChildAt(window,
                       ScaledCorner(row.bounds.left, row.bounds.top, forms::ScreenDpi(window)));
    }
    return nullptr;
}

bool IsTicked(HWND box) { return ::SendMessageW(box, BM_GETCHECK, 0, 0) == BST_CHECKED; }

TEST(StartedAgain, TheLettersBoxStartsFromTheLanguageFileAgain) {
    const std::string language_file =
        std::string(platform::DirectoryPart(HOLOVAR_PROGRAM)) + std::string(kLanguageFileName);
    const std::optional<std::string> language_before = test_support::ReadBytes(language_file);
    ASSERT_TRUE(language_before.has_value()) << "no language file beside " << HOLOVAR_PROGRAM;
    for (const bool tick : {true, false}) {
        SCOPED_TRACE(tick ? "the start that ticks it" : "the start after it");
        StartedProgram program(HOLOVAR_PROGRAM);
        ASSERT_NE(program.MainWindow(), nullptr) << "holovar.exe showed no window";
        const HWND box = LettersBoxOf(program.MainWindow());
        ASSERT_NE(box, nullptr);
        // The shipped language file names English, whose letters are the Czech ones.
        EXPECT_FALSE(IsTicked(box));
        if (tick) {
            ::SendMessageW(box, BM_CLICK, 0, 0);
            EXPECT_TRUE(IsTicked(box));
        }
        EXPECT_EQ(program.Close(), 0u);
    }
    EXPECT_EQ(test_support::ReadBytes(language_file), language_before);
}

}  // namespace
}  // namespace holovar
