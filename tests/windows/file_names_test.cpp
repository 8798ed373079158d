// Files whose names Windows-1250 cannot hold, in the main window: typed into the path box or
// chosen in the file dialog, they enable the convert button, convert, and the completion
// message names the copy exactly.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "tests/forms/dialog_watcher.h"
#include "tests/support/unusual_names.h"
#include "tests/windows/main_window_fixture.h"

namespace holovar {
namespace {

using test_support::UnusualName;

// The names to try: the system's unusual ones, and one with a letter whose nearest
// Windows-1250 look-alike names another file that is there too.
std::vector<UnusualName> Names() {
    std::vector<UnusualName> names = test_support::UnusualNames();
    names.push_back({"a letter with a look-alike", "dopis\xC4\x81"});  // "ā", next to "dopisa"
    return names;
}

// How the path gets into the path box.
enum class Entry { kTyped, kChosen };

class FileNamesTest : public MainWindowTest {
  protected:
    // Puts `path` into the path box as `entry` says, converts it, and checks what the user
    // sees and what is on the disk.
    void ConvertAndCheck(TForm1& form, const std::string& path, Entry entry) {
        form.Edit1.SetText("");
        if (entry == Entry::kTyped) {
            Type(form.Edit1.Handle(), path);
        } else {
            watcher_.ThenAnswer([&](HWND dialog) { ChooseInFileDialog(dialog, path); });
            ::SendMessageW(form.PrBut.Handle(), BM_CLICK, 0, 0);
        }
        EXPECT_EQ(form.Edit1.Text(), path);
        ASSERT_TRUE(form.HolovarBut.Enabled());
        const std::size_t boxes = watcher_.Boxes().size();
        ::SendMessageW(form.HolovarBut.Handle(), BM_CLICK, 0, 0);

        const std::string copy = path.substr(0, path.size() - 4) + "2.txt";
        EXPECT_EQ(ReadFile(copy), kPlainLine);
        EXPECT_EQ(ReadFile(path), kCzechLine);
        ASSERT_EQ(watcher_.Boxes().size(), boxes + 1);
        EXPECT_EQ(watcher_.Boxes().back().text, "Changes were saved to file " + copy + ".");
        EXPECT_EQ(watcher_.Boxes().back().caption, "Warning");
    }
};

TEST_F(FileNamesTest, ANameBeyondWindows1250ConvertsTypedOrChosen) {
    WriteFile("dopisa.txt", kCzechLine);
    TForm1& form = StartProgram();
    int converted = 0;
    std::vector<std::string> refused;
    for (const UnusualName& name : Names()) {
        SCOPED_TRACE(name.what);
        // In a folder of the same name, so that the folder's part of the path has it too.
        const std::string folder = FolderPath() + name.name + "\\";
        const std::string path = folder + name.name + ".txt";
        if (!test_support::TryCreateFolder(folder)) {
            // The path box still holds the name exactly, and it names nothing.
            refused.push_back(name.what);
            form.Edit1.SetText("");
            Type(form.Edit1.Handle(), path);
            EXPECT_EQ(form.Edit1.Text(), path);
            EXPECT_FALSE(form.HolovarBut.Enabled());
            continue;
        }
        test_support::WriteBytes(path, kCzechLine);
        {
            SCOPED_TRACE("typed");
            ConvertAndCheck(form, path, Entry::kTyped);
        }
        std::filesystem::remove(
            test_support::FileSystemPath(path.substr(0, path.size() - 4) + "2.txt"));
        {
            SCOPED_TRACE("chosen in the file dialog");
            ConvertAndCheck(form, path, Entry::kChosen);
        }
        ++converted;
    }
    test_support::PrintNameFigures("converted in the main window, typed and chosen in the dialog",
                                   converted, refused);
    // The look-alike's file was never touched.
    EXPECT_EQ(ReadFile(FolderPath() + "dopisa2.txt"), "");
    EXPECT_EQ(ReadFile(FolderPath() + "dopisa.txt"), kCzechLine);
}

}  // namespace
}  // namespace holovar
