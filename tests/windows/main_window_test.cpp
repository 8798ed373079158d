// The main window at start, with and without the language file, and the convert button
// following the path box as it is typed into.
#include <gtest/gtest.h>

#include <string>

#include "forms/window_text.h"
#include "language/language_file.h"
#include "language/language_keys.h"
#include "platform/win32_text.h"
#include "tests/support/cp1250.h"
#include "tests/windows/main_window_fixture.h"

namespace holovar {
namespace {

using forms::TextOf;
using forms::WideTextOf;

// Checks what the main window shows and enables before any conversion is run. Each test writes the
// files it needs, starts the program, and then compares the controls with expected texts or drives
// them by typed characters and the Tab key. The language tests go from no file through the shipped
// Czech section to a UTF-8 file with letters outside Windows-1250. The path tests follow one rule:
// the convert button is enabled just while the path box names an existing file, and Tab skips it
// otherwise.
TEST_F(MainWindowTest, StartsWithAnEmptyPathBoxTheConvertButtonDisabledAndFocusOnBrowse) {
    TForm1& form = StartProgram();
    EXPECT_EQ(TextOf(form.Edit1.Handle()), "");
    EXPECT_FALSE(form.HolovarBut.Enabled());
    EXPECT_TRUE(form.PrBut.Enabled());
    EXPECT_EQ(::GetFocus(), form.PrBut.Handle());
}

TEST_F(MainWindowTest, ShowsTheBuiltInTextsWithoutALanguageFile) {
    TForm1& form = StartProgram();
    EXPECT_EQ(form.Caption(), "Holovar");
    EXPECT_EQ(form.Label1.Text(), "Choose file with Czech characters:");
    EXPECT_EQ(form.PrBut.Text(), "...");
    EXPECT_EQ(form.HolovarBut.Text(), "&Without Czech Chars");
    EXPECT_EQ(form.AboutBut.Text(), "&About");
    EXPECT_EQ(form.KonecBut.Text(), "&Exit");
    EXPECT_EQ(form.MessageTitle, "Warning");
    // The blank at the end belongs to the text, since the copy's path is joined straight on to it
    // in the message.
    EXPECT_EQ(form.MessagePrefix, "Changes were saved to file ");
}

// The section name as ReadLanguageText takes it; the file itself gets the same name as
// Windows-1250 bytes through Cp1250.
const std::string kCzech = "Česky";

TEST_F(MainWindowTest, ShowsTheCzechTextsOfTheShippedFile) {
    WriteLanguageFile(ShippedLanguageFile(Cp1250(u"Česky")));
    TForm1& form = StartProgram();
    // Looks the expected text up in the same file the window reads, so the test holds no second
    // copy of the Czech wording. The built-in text is handed over as the fallback.
    const auto czech = [&](const LanguageKey& key) {
        return ReadLanguageText(form.ProgramDir, kCzech, key.name, key.built_in);
    };
    // Has to hold before the comparisons below mean anything: with a key missing from the file,
    // both the window and the lookup could fall back to the built-in text and still agree.
    for (const LanguageKey& key :
         {kLabel1Key, kMessTit1Key, kMessage1Key, kHolovarButKey, kAboutButKey, kExitButKey}) {
        EXPECT_NE(czech(key), key.built_in) << key.name << " has no Czech text of its own";
    }
    // The file's text has no colon; the window adds it, just as it adds the blank after the
    // message text below.
    EXPECT_EQ(form.Label1.Text(), czech(kLabel1Key) + ":");
    EXPECT_EQ(form.HolovarBut.Text(), czech(kHolovarButKey));
    EXPECT_EQ(form.AboutBut.Text(), czech(kAboutButKey));
    EXPECT_EQ(form.KonecBut.Text(), czech(kExitButKey));
    EXPECT_EQ(form.MessageTitle, czech(kMessTit1Key));
    EXPECT_EQ(form.MessagePrefix, czech(kMessage1Key) + " ");
    // The screen has the Czech letters themselves, not bytes of some code page.
    const std::wstring prompt = WideTextOf(form.Label1.Handle());
    // One of these six letters (č, ř, š, ž, ě, ý) is enough. Text decoded by a wrong code page
    // would show other characters in their place.
    EXPECT_NE(prompt.find_first_of(L"\u010D\u0159\u0161\u017E\u011B\u00FD"), std::wstring::npos)
        << platform::Narrow(prompt);
    EXPECT_EQ(form.Caption(), "Holovar");
}

TEST_F(MainWindowTest, ShowsLettersThatWindows1250LacksAsThemselves) {
    // A UTF-8 language file may name its section and write its texts in any letters.
    WriteLanguageFile(
        "\xEF\xBB\xBF[Language]\r\nCurrent=Русский\r\n"
        "[Русский]\r\nLabel1=Выберите файл 😀\r\nHolovarBut=&Без диакритики\r\n");
    TForm1& form = StartProgram();
    EXPECT_EQ(form.Label1.Text(), "Выберите файл 😀:");
    // Compared as UTF-16 too, where the emoji takes two units, so a conversion that handles units
    // one by one would show here.
    EXPECT_EQ(WideTextOf(form.Label1.Handle()), L"Выберите файл \U0001F600:");
    EXPECT_EQ(form.HolovarBut.Text(), "&Без диакритики");
    // The section has no key for this message, so the built-in text stands: the fallback works key
    // by key, not for the whole section.
    EXPECT_EQ(form.MessagePrefix, "Changes were saved to file ");
}

struct TypedPath {
    const char* what;
    std::string name;  // typed after the test's folder
    bool enables;
};

TEST_F(MainWindowTest, TheConvertButtonIsEnabledExactlyWhileThePathNamesAFile) {
    const std::string czech_folder = "Čeština";
    WriteFile("dopis.txt", kCzechLine);
    // WriteFile makes the folder along with the file, and the two folder rows below rely on it
    // being there.
    WriteFile(czech_folder + "\\dopis.txt", kCzechLine);
    TForm1& form = StartProgram();
    const TypedPath paths[] = {
        {"an existing file", "dopis.txt", true},
        {"a file in a folder with Czech letters", czech_folder + "\\dopis.txt", true},
        {"a missing file", "dopisy.txt", false},
        {"a folder", czech_folder, false},
        {"a folder with its separator", czech_folder + "\\", false},
    };
    for (const TypedPath& path : paths) {
        // Each row starts from a disabled button, so a row that expects it enabled cannot pass on
        // the state left by the row before.
        form.Edit1.SetText("");
        EXPECT_FALSE(form.HolovarBut.Enabled()) << "an empty path box";
        Type(form.Edit1.Handle(), FolderPath() + path.name);
        // Shows that the typed letters, Č among them, reached the box whole; otherwise a disabled
        // button could just mean a garbled path.
        EXPECT_EQ(form.Edit1.Text(), FolderPath() + path.name);
        EXPECT_EQ(form.HolovarBut.Enabled(), path.enables) << path.what;
    }
}

TEST_F(MainWindowTest, DeletingACharacterDisablesTheButtonWhenTheShorterPathNamesNothing) {
    const std::string path = WriteFile("dopis.txt", kCzechLine);
    TForm1& form = StartProgram();
    Type(form.Edit1.Handle(), path);
    EXPECT_TRUE(form.HolovarBut.Enabled());
    // The path now ends in "dopis.tx", which names no file; typing the "t" again below brings the
    // existing name back.
    PressBackspace(form.Edit1.Handle());
    EXPECT_EQ(form.Edit1.Text(), path.substr(0, path.size() - 1));
    EXPECT_FALSE(form.HolovarBut.Enabled());
    Type(form.Edit1.Handle(), "t");
    EXPECT_TRUE(form.HolovarBut.Enabled());
}

TEST_F(MainWindowTest, TabFollowsTheTabOrderAndPassesTheDisabledButton) {
    const std::string path = WriteFile("dopis.txt", kCzechLine);
    TForm1& form = StartProgram();
    // The keys are posted, so they pass through the application's message loop when
    // ProcessMessages runs; sent straight to the control, they would go round it. The result is
    // the control that has the focus afterwards.
    const auto press_tab = [&] {
        ::PostMessageW(::GetFocus(), WM_KEYDOWN, VK_TAB, 1);
        ::PostMessageW(::GetFocus(), WM_KEYUP, VK_TAB, 0xC0000001);
        application_.ProcessMessages();
        return ::GetFocus();
    };
    EXPECT_EQ(::GetFocus(), form.PrBut.Handle());
    // HolovarBut comes between these two in the tab order, but the path box is empty, so it is
    // disabled and passed over.
    EXPECT_EQ(press_tab(), form.AboutBut.Handle());
    EXPECT_EQ(press_tab(), form.KonecBut.Handle());
    EXPECT_EQ(press_tab(), form.Edit1.Handle());
    EXPECT_EQ(press_tab(), form.CheckBox1.Handle());
    EXPECT_EQ(press_tab(), form.PrBut.Handle());

    // The round above ended on PrBut, and setting the text leaves the focus there. The path names
    // a file, so the next Tab stops at HolovarBut.
    form.Edit1.SetText(path);
    EXPECT_EQ(press_tab(), form.HolovarBut.Handle());
    EXPECT_EQ(press_tab(), form.AboutBut.Handle());
}

}  // namespace
}  // namespace holovar
