// Several files in the main window: typed as a list, dropped together or chosen together in the
// file dialog, converted in turn by one click with the file's number in the caption, a failed
// one reported while the others go on, and one message at the end.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "platform/win32.h"
#include "tests/windows/drop_files.h"
#include "tests/windows/main_window_fixture.h"

namespace holovar {
namespace {

// The progress captions of file `number` of `count`, of 400 bytes or more: every 5 per cent.
std::vector<std::string> EveryFivePerCentOf(int number, int count) {
    std::vector<std::string> captions;
    for (int percent = 5; percent <= 100; percent += 5) {
        captions.push_back("caption Holovar " + std::to_string(number) + "/" +
                           std::to_string(count) + " (" + std::to_string(percent) + "%)");
    }
    return captions;
}

class SeveralFilesTest : public MainWindowTest {
  protected:
    // Three letters of 1000 bytes in the test's folder.
    std::vector<std::string> WriteThreeLetters() {
        std::vector<std::string> paths;
        for (const char* name : {"dopis 1.txt", "dopis 2.txt", "kapitola.txt"}) {
            paths.push_back(WriteFile(name, Repeated(kCzechLine, 1000)));
        }
        return paths;
    }

    // What the user sees of three letters converted in turn: each file's progress, then the one
    // message that names the three copies, then the bare caption.
    EventLog ThreeLettersConverted() const {
        EventLog expected;
        for (int number = 1; number <= 3; ++number) {
            const std::vector<std::string> captions = EveryFivePerCentOf(number, 3);
            expected.insert(expected.end(), captions.begin(), captions.end());
        }
        expected.push_back("box Warning: Changes were saved to files:\n\n" + FolderPath() +
                           "dopis 12.txt\n" + FolderPath() + "dopis 22.txt\n" + FolderPath() +
                           "kapitola2.txt");
        expected.push_back("caption Holovar");
        return expected;
    }

    void ExpectThreeCopies() const {
        for (const char* copy : {"dopis 12.txt", "dopis 22.txt", "kapitola2.txt"}) {
            EXPECT_EQ(ReadFile(FolderPath() + copy), Repeated(kPlainLine, 1000)) << copy;
        }
    }
};

struct TypedList {
    const char* what;
    std::vector<std::string> names;  // in the test's folder, each typed in double quotes
    bool enables;
};

TEST_F(SeveralFilesTest, AListTypedInQuotesEnablesTheButtonWhenEveryPathNamesAFile) {
    WriteThreeLetters();
    std::filesystem::create_directory(test_support::FileSystemPath(FolderPath() + "složka"));
    const TypedList lists[] = {
        {"three files", {"dopis 1.txt", "dopis 2.txt", "kapitola.txt"}, true},
        {"one file in quotes", {"dopis 1.txt"}, true},
        {"a missing file among them", {"dopis 1.txt", "dopis 3.txt", "kapitola.txt"}, false},
        {"a folder among them", {"dopis 1.txt", "složka"}, false},
    };
    TForm1& form = StartProgram();
    for (const TypedList& list : lists) {
        SCOPED_TRACE(list.what);
        std::vector<std::string> paths;
        for (const std::string& name : list.names) paths.push_back(FolderPath() + name);
        form.Edit1.SetText("");
        Type(form.Edit1.Handle(), QuotedPaths(paths));
        EXPECT_EQ(form.HolovarBut.Enabled(), list.enables);
    }
}

TEST_F(SeveralFilesTest, ThreeDroppedFilesAreConvertedInTurnWithOneMessage) {
    const std::vector<std::string> inputs = WriteThreeLetters();
    TForm1& form = StartProgram();
    PostDrop(form.Handle(), inputs);
    application_.ProcessMessages();
    ASSERT_EQ(form.Edit1.Text(), QuotedPaths(inputs));
    ASSERT_TRUE(form.HolovarBut.Enabled());
    ::SendMessageW(form.HolovarBut.Handle(), BM_CLICK, 0, 0);

    ExpectThreeCopies();
    for (const std::string& input : inputs) EXPECT_EQ(ReadFile(input), Repeated(kCzechLine, 1000));
    EXPECT_EQ(log_, ThreeLettersConverted());
    ASSERT_EQ(watcher_.Boxes().size(), 1u);
    EXPECT_EQ(watcher_.Boxes()[0].icon, nullptr) << "the completion message has no icon";
}

TEST_F(SeveralFilesTest, ThreeFilesChosenTogetherInTheFileDialogAreConvertedWithOneMessage) {
    const std::vector<std::string> inputs = WriteThreeLetters();
    TForm1& form = StartProgram();
    form.OpenDialog1.SetInitialDir(FolderPath());
    // The dialog's name box takes several names of its folder in double quotes.
    watcher_.ThenAnswer([](HWND dialog) {
        ChooseInFileDialog(dialog, "\"dopis 1.txt\" \"dopis 2.txt\" \"kapitola.txt\"");
    });
    ::SendMessageW(form.PrBut.Handle(), BM_CLICK, 0, 0);
    ASSERT_EQ(form.Edit1.Text(), QuotedPaths(inputs));
    EXPECT_EQ(form.OpenDialog1.InitialDir(), FolderPath());
    ASSERT_TRUE(form.HolovarBut.Enabled());
    log_.clear();
    ::SendMessageW(form.HolovarBut.Handle(), BM_CLICK, 0, 0);

    ExpectThreeCopies();
    EXPECT_EQ(log_, ThreeLettersConverted());
}

// A way for the second of three files to fail, and the error box's text; FOLDER stands for the
// test's folder.
struct SecondFails {
    const char* what;
    void (*spoil)(const std::string& folder);
    std::string error;
};

TEST_F(SeveralFilesTest, AFailedFileShowsItsErrorAndTheOthersAreWritten) {
    const SecondFails failures[] = {
        {"gone after the button was enabled",
         [](const std::string& folder) {
             std::filesystem::remove(test_support::FileSystemPath(folder + "dopis 2.txt"));
         },
         "box Holovar: FOLDERdopis 2.txt: File not found."},
        {"its copy's name taken by a folder",
         [](const std::string& folder) {
             std::filesystem::create_directory(
                 test_support::FileSystemPath(folder + "dopis 22.txt"));
         },
         "box Holovar: FOLDERdopis 22.txt: Is a directory."},
    };
    for (const SecondFails& failure : failures) {
        SCOPED_TRACE(failure.what);
        const test_support::TempFolder folder;
        std::vector<std::string> inputs;
        for (const char* name : {"dopis 1.txt", "dopis 2.txt", "kapitola.txt"}) {
            inputs.push_back(folder.PathOf(name));
            test_support::WriteBytes(inputs.back(), Repeated(kCzechLine, 1000));
        }
        TForm1& form = StartProgram();
        form.Edit1.SetText(QuotedPaths(inputs));
        ASSERT_TRUE(form.HolovarBut.Enabled());
        failure.spoil(folder.Path());
        log_.clear();
        const std::size_t boxes_before = watcher_.Boxes().size();
        ::SendMessageW(form.HolovarBut.Handle(), BM_CLICK, 0, 0);

        EXPECT_EQ(ReadFile(folder.PathOf("dopis 12.txt")), Repeated(kPlainLine, 1000));
        EXPECT_EQ(ReadFile(folder.PathOf("kapitola2.txt")), Repeated(kPlainLine, 1000));
        EventLog expected = EveryFivePerCentOf(1, 3);
        std::string error = failure.error;
        error.replace(error.find("FOLDER"), 6, folder.Path());
        expected.push_back(error);
        const std::vector<std::string> third = EveryFivePerCentOf(3, 3);
        expected.insert(expected.end(), third.begin(), third.end());
        expected.push_back("box Warning: Changes were saved to files:\n\n" +
                           folder.PathOf("dopis 12.txt") + "\n" + folder.PathOf("kapitola2.txt"));
        expected.push_back("caption Holovar");
        EXPECT_EQ(log_, expected);
        ASSERT_EQ(watcher_.Boxes().size(), boxes_before + 2);
        EXPECT_EQ(watcher_.Boxes()[boxes_before].icon, ::LoadIconW(nullptr, IDI_ERROR));
    }
}

TEST_F(SeveralFilesTest, NoCopyReplacesAnotherOfTheFilesChosen) {
    // kapitola1.txt's copy would be named kapitola12.txt, the other file chosen.
    const std::string first = WriteFile("kapitola1.txt", Repeated(kCzechLine, 1000));
    const std::string second = WriteFile("kapitola12.txt", Repeated(kCzechLine, 400));
    TForm1& form = StartProgram();
    form.Edit1.SetText(QuotedPaths({first, second}));
    log_.clear();
    ::SendMessageW(form.HolovarBut.Handle(), BM_CLICK, 0, 0);

    // No question: the only copy's name that holds a file holds a chosen one, which stays.
    EventLog expected = {"box Holovar: " + first + ": Output file is the input file " + second +
                         "."};
    const std::vector<std::string> captions = EveryFivePerCentOf(2, 2);
    expected.insert(expected.end(), captions.begin(), captions.end());
    expected.push_back("box Warning: Changes were saved to file " + FolderPath() +
                       "kapitola122.txt.");
    expected.push_back("caption Holovar");
    EXPECT_EQ(log_, expected);
    EXPECT_EQ(ReadFile(first), Repeated(kCzechLine, 1000));
    EXPECT_EQ(ReadFile(second), Repeated(kCzechLine, 400));
    EXPECT_EQ(ReadFile(FolderPath() + "kapitola122.txt"), Repeated(kPlainLine, 400));
}

TEST_F(SeveralFilesTest, EachFileOf1019BytesEndsItsProgressAt98PerCent) {
    std::vector<std::string> inputs;
    for (const char* name : {"a.txt", "b.txt", "c.txt"}) {
        inputs.push_back(WriteFile(name, Repeated(kCzechLine, 1019)));
    }
    TForm1& form = StartProgram();
    form.Edit1.SetText(QuotedPaths(inputs));
    log_.clear();
    ::SendMessageW(form.HolovarBut.Handle(), BM_CLICK, 0, 0);

    // Twenty updates a file, the last at 1000 of the 1019 bytes.
    for (int number = 1; number <= 3; ++number) {
        SCOPED_TRACE(number);
        const std::string prefix = "caption Holovar " + std::to_string(number) + "/3 (";
        std::vector<std::string> captions;
        for (const std::string& entry : log_) {
            if (entry.starts_with(prefix)) captions.push_back(entry);
        }
        ASSERT_EQ(captions.size(), 20u);
        EXPECT_EQ(captions.back(), prefix + "98%)");
    }
    for (const char* copy : {"a2.txt", "b2.txt", "c2.txt"}) {
        EXPECT_EQ(ReadFile(FolderPath() + copy), Repeated(kPlainLine, 1019)) << copy;
    }
}

}  // namespace
}  // namespace holovar
