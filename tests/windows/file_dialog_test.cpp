// The browse button's file dialog: its filter and options, the chosen file in the path box,
// the folder it opens in next time, and cancelling.
#include <gtest/gtest.h>

#include <string>

// The common dialogs' headers need <windows.h> before them.
#include "platform/win32.h"

#include <commdlg.h>
#include <dlgs.h>

#include "platform/win32_text.h"
#include "tests/support/cp1250.h"
#include "tests/windows/main_window_fixture.h"

namespace holovar {
namespace {

// What a file dialog showed when it was answered.
struct SeenFileDialog {
    std::string folder;
    std::string first_filter;
    bool read_only_box_shown = true;
    bool resizable = false;
};

SeenFileDialog ReadFileDialog(HWND dialog) {
    SeenFileDialog seen;
    wchar_t folder[MAX_PATH] = {};
    ::SendMessageW(dialog, CDM_GETFOLDERPATH, MAX_PATH, reinterpret_cast<LPARAM>(folder));
    seen.folder = platform::Narrow(folder);
    wchar_t filter[MAX_PATH] = {};
    ::SendDlgItemMessageW(dialog, cmb1, CB_GETLBTEXT, 0, reinterpret_cast<LPARAM>(filter));
    seen.first_filter = platform::Narrow(filter);
    const HWND read_only = ::GetDlgItem(dialog, chx1);
    seen.read_only_box_shown = read_only != nullptr && ::IsWindowVisible(read_only);
    seen.resizable = (::GetWindowLongPtrW(dialog, GWL_STYLE) & WS_THICKFRAME) != 0;
    return seen;
}

TEST_F(MainWindowTest, TheChosenFileGoesIntoThePathBoxAndItsFolderIsWhereTheDialogOpensNext) {
    const std::string chosen = WriteFile("Texty\\dopis č. 1.txt", kCzechLine);
    TForm1& form = StartProgram();

    SeenFileDialog first;
    watcher_.ThenAnswer([&](HWND dialog) {
        first = ReadFileDialog(dialog);
        ChooseInFileDialog(dialog, chosen);
    });
    ::SendMessageW(form.PrBut.Handle(), BM_CLICK, 0, 0);
    EXPECT_EQ(first.first_filter, "všechny soubory (*.*)");
    EXPECT_FALSE(first.read_only_box_shown);
    EXPECT_TRUE(first.resizable);
    EXPECT_EQ(form.Edit1.Text(), chosen);
    EXPECT_TRUE(form.HolovarBut.Enabled());
    EXPECT_EQ(form.OpenDialog1.InitialDir(), FolderPath() + "Texty\\");

    SeenFileDialog second;
    watcher_.ThenAnswer([&](HWND dialog) {
        second = ReadFileDialog(dialog);
        PressButton(dialog, IDCANCEL);
    });
    ::SendMessageW(form.PrBut.Handle(), BM_CLICK, 0, 0);
    EXPECT_EQ(second.folder + "\\", FolderPath() + "Texty\\");
    // Cancelling changes nothing.
    EXPECT_EQ(form.Edit1.Text(), chosen);
    EXPECT_EQ(form.OpenDialog1.InitialDir(), FolderPath() + "Texty\\");
    EXPECT_TRUE(watcher_.Boxes().empty());
}

}  // namespace
}  // namespace holovar
