// holovar.exe kept in a folder whose name Windows-1250 cannot hold finds its language file
// there: its main window shows the file's texts.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <set>
#include <string>
#include <vector>

#include "platform/win32.h"
#include "platform/win32_text.h"
#include "tests/support/cp1250.h"
#include "tests/support/temp_folder.h"
#include "tests/support/unusual_names.h"
#include "tests/windows/started_program.h"

namespace holovar {
namespace {

// Runs a copy of holovar.exe from folders with unusual names and reads its window from outside, as
// another process's window. For each name the test makes the folder, puts the program and a Czech
// language file in it, starts the program, and collects the texts of the child windows through
// AddText. Names that the file system refuses are set aside and reported with the count of those
// that worked.
BOOL CALLBACK AddText(HWND child, LPARAM texts) {
    std::wstring text(static_cast<std::size_t>(::GetWindowTextLengthW(child)) + 1, L'\0');
    // The buffer has room for the terminating null. GetWindowTextW returns the length without it,
    // and the text is cut to that.
    text.resize(static_cast<std::size_t>(
        ::GetWindowTextW(child, text.data(), static_cast<int>(text.size()))));
    reinterpret_cast<std::set<std::string>*>(texts)->insert(platform::Narrow(text));
    // TRUE keeps EnumChildWindows going; FALSE would end it after the first child.
    return TRUE;
}

TEST(ProgramFolder, TheProgramInAFolderOfAnyNameFindsItsLanguageFile) {
    int found = 0;
    std::vector<std::string> refused;
    for (const test_support::UnusualName& unusual : test_support::UnusualNames()) {
        SCOPED_TRACE(unusual.what);
        const test_support::TempFolder folder;
        const std::string program_dir = folder.PathOf(unusual.name + "\\");
        // A folder that cannot be made says nothing about the program, so its name is noted and
        // the loop goes on.
        if (!test_support::TryCreateFolder(program_dir)) {
            refused.push_back(unusual.what);
            continue;
        }
        const std::string program = program_dir + "holovar.exe";
        std::filesystem::copy_file(HOLOVAR_PROGRAM, test_support::FileSystemPath(program));
        test_support::WriteBytes(program_dir + "language.ini",
                                 Cp1250(u"[Language]\r\nCurrent=Česky\r\n[Česky]\r\n"
                                        u"Label1=Vyberte soubor s českými znaky\r\n"
                                        u"HolovarBut=&Bez háčků a čárek\r\n"));

        // Declared after `folder`, so it is destroyed before the folder that holds its program
        // file.
        StartedProgram started(program);
        ASSERT_NE(started.MainWindow(), nullptr) << "holovar.exe showed no window";
        std::set<std::string> texts;
        ::EnumChildWindows(started.MainWindow(), &AddText, reinterpret_cast<LPARAM>(&texts));
        // The colon is not in the file written above; the window adds it.
        EXPECT_THAT(texts, testing::Contains("Vyberte soubor s českými znaky:"));
        EXPECT_THAT(texts, testing::Contains("&Bez háčků a čárek"));
        EXPECT_EQ(started.Close(), 0u);
        ++found;
    }
    test_support::PrintNameFigures("as holovar.exe's folder, its language file found", found,
                                   refused);
}

}  // namespace
}  // namespace holovar
