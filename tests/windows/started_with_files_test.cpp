// holovar.exe started with files, as the shell starts it for files dropped on its icon or a
// shortcut, "Open with" or Send To: the files wait in the path box, the button follows them as
// it follows typing, and nothing is converted before a click; one click converts them all.
#include <gtest/gtest.h>

#include <filesystem>
#include <set>
#include <string>
#include <variant>
#include <vector>

#include "forms/dpi.h"
#include "platform/win32.h"
#include "platform/win32_text.h"
#include "tests/forms/dialog_watcher.h"
#include "tests/support/cp1250.h"
#include "tests/support/temp_folder.h"
#include "tests/windows/component_windows.h"
#include "tests/windows/started_program.h"
#include "windows/hlform_layout.h"

namespace holovar {
namespace {

// The main window's child made for the row of `field`, found at its place.
template <class Component>
HWND ComponentOf(HWND window, Component TForm1::*field) {
    for (const forms::ComponentLayout<TForm1>& row : kForm1Components) {
        const auto* row_field = std::get_if<Component TForm1::*>(&row.component);
        if (row_field == nullptr || *row_field != field) continue;
        return ChildAt(window,
                       ScaledCorner(row.bounds.left, row.bounds.top, forms::ScreenDpi(window)));
    }
    return nullptr;
}

// Asked of the control itself: GetWindowTextW does not ask another process's edit box.
std::string TextOf(HWND control) {
    std::wstring text(static_cast<std::size_t>(::SendMessageW(control, WM_GETTEXTLENGTH, 0, 0)) + 1,
                      L'\0');
    text.resize(static_cast<std::size_t>(
        ::SendMessageW(control, WM_GETTEXT, text.size(), reinterpret_cast<LPARAM>(text.data()))));
    return platform::Narrow(text);
}

struct Start {
    const char* what;
    std::vector<std::string> names;  // in the test's folder
    std::vector<std::string> taken;  // the files that the path box names
    bool enables;
};

// The path box's text for `paths`: one path as it is, several each in double quotes with
// blanks between them.
std::string ListOf(const std::vector<std::string>& paths) {
    if (paths.size() == 1) return paths.front();
    std::string text;
    for (const std::string& path : paths) text += (text.empty() ? "\"" : " \"") + path + "\"";
    return text;
}

TEST(StartedWithFiles, TheFilesWaitInThePathBoxAndTheButtonFollowsThem) {
    const Start starts[] = {
        {"no file", {}, {}, false},
        {"a file", {"dopis.txt"}, {"dopis.txt"}, true},
        {"a file with Czech letters in its name",
         {"dopis žluťoučký.txt"},
         {"dopis žluťoučký.txt"},
         true},
        {"a missing file", {"chybí.txt"}, {"chybí.txt"}, false},
        {"two files", {"kniha.txt", "dopis.txt"}, {"kniha.txt", "dopis.txt"}, true},
        {"three files",
         {"kniha.txt", "dopis žluťoučký.txt", "dopis.txt"},
         {"kniha.txt", "dopis žluťoučký.txt", "dopis.txt"},
         true},
        {"a file and a missing one", {"dopis.txt", "chybí.txt"}, {"dopis.txt", "chybí.txt"}, false},
        {"a folder", {"složka"}, {"složka"}, false},
    };
    for (const Start& start : starts) {
        SCOPED_TRACE(start.what);
        const test_support::TempFolder folder;
        for (const char* name : {"dopis.txt", "dopis žluťoučký.txt", "kniha.txt"}) {
            test_support::WriteBytes(folder.PathOf(name), Cp1250(u"Příliš žluťoučký kůň"));
        }
        std::filesystem::create_directory(test_support::FileSystemPath(folder.PathOf("složka")));
        const std::set<std::string> names_before = folder.Names();
        std::vector<std::string> paths;
        for (const std::string& name : start.names) paths.push_back(folder.PathOf(name));
        std::vector<std::string> taken;
        for (const std::string& name : start.taken) taken.push_back(folder.PathOf(name));

        StartedProgram program(HOLOVAR_PROGRAM, paths);
        const HWND window = program.MainWindow();
        ASSERT_NE(window, nullptr) << "holovar.exe showed no window";
        const HWND path_box = ComponentOf(window, &TForm1::Edit1);
        const HWND button = ComponentOf(window, &TForm1::HolovarBut);
        ASSERT_NE(path_box, nullptr);
        ASSERT_NE(button, nullptr);
        EXPECT_EQ(TextOf(path_box), taken.empty() ? "" : ListOf(taken));
        EXPECT_EQ(::IsWindowEnabled(button) != FALSE, start.enables);
        EXPECT_EQ(program.Close(), 0u);
        EXPECT_EQ(folder.Names(), names_before) << "a copy was written without a click";
    }
}

TEST(StartedWithFiles, ThreeFilesGivenAreConvertedByOneClickWithOneMessage) {
    const test_support::TempFolder folder;
    std::vector<std::string> paths;
    for (const char* name : {"dopis.txt", "dopis žluťoučký.txt", "kniha.txt"}) {
        paths.push_back(folder.PathOf(name));
        test_support::WriteBytes(paths.back(), Cp1250(u"Příliš žluťoučký kůň"));
    }
    StartedProgram program(HOLOVAR_PROGRAM, paths);
    const HWND window = program.MainWindow();
    ASSERT_NE(window, nullptr) << "holovar.exe showed no window";
    const HWND button = ComponentOf(window, &TForm1::HolovarBut);
    ASSERT_NE(button, nullptr);
    ASSERT_TRUE(::IsWindowEnabled(button));
    ::PostMessageW(button, BM_CLICK, 0, 0);

    const HWND box = program.ShownMessageBox();
    ASSERT_NE(box, nullptr) << "no message came";
    const SeenBox seen = ReadBox(box);
    EXPECT_EQ(seen.caption, "Warning");
    EXPECT_EQ(seen.text, "Changes were saved to files:\n\n" + folder.PathOf("dopis2.txt\n") +
                             folder.PathOf("dopis žluťoučký2.txt\n") + folder.PathOf("kniha2.txt"));
    for (const char* copy : {"dopis2.txt", "dopis žluťoučký2.txt", "kniha2.txt"}) {
        EXPECT_EQ(test_support::ReadBytes(folder.PathOf(copy)), "Prilis zlutoucky kun") << copy;
    }
    ::PostMessageW(box, WM_COMMAND, IDOK, 0);
    EXPECT_EQ(program.Close(), 0u);
}

}  // namespace
}  // namespace holovar
