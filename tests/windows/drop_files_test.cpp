// Files dropped onto the main window: their paths go into the path box, several each in double
// quotes, and the convert button follows them as it follows typing.
#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

#include "platform/win32.h"
#include "tests/windows/drop_files.h"
#include "tests/windows/main_window_fixture.h"

namespace holovar {
namespace {

TEST_F(MainWindowTest, AcceptsFilesDroppedOntoIt) {
    const TForm1& form = StartProgram();
    EXPECT_NE(::GetWindowLongW(form.Handle(), GWL_EXSTYLE) & WS_EX_ACCEPTFILES, 0);
}

struct Drop {
    const char* what;
    std::vector<std::string> names;  // in the test's folder
    std::string taken;               // the path box's text; FOLDER\ stands for the test's folder
    bool enables;
};

// `text` with the test's folder in place of each FOLDER\.
std::string InFolder(std::string text, const std::string& folder) {
    const std::string_view mark = "FOLDER\\";
    for (std::size_t at; (at = text.find(mark)) != std::string::npos;) {
        text.replace(at, mark.size(), folder);
    }
    return text;
}

TEST_F(MainWindowTest, DroppedFilesGoIntoThePathBoxAndTheButtonFollowsThem) {
    const std::string czech_name = "Čeština\\dopis žluťoučký.txt";
    WriteFile("dopis.txt", kCzechLine);
    WriteFile("kniha.txt", kCzechLine);
    WriteFile("faktura 2.txt", kCzechLine);
    WriteFile(czech_name, kCzechLine);
    const std::string other_name = "Дмитрий 😀.txt";
    WriteFile(other_name, kCzechLine);
    const Drop drops[] = {
        {"a file", {"dopis.txt"}, "FOLDER\\dopis.txt", true},
        {"a file with Czech letters in its folder and name",
         {czech_name},
         "FOLDER\\" + czech_name,
         true},
        {"a file named in Cyrillic with an emoji", {other_name}, "FOLDER\\" + other_name, true},
        {"a folder", {"Čeština"}, "FOLDER\\Čeština", false},
        // Several, each in double quotes, as the file dialog writes them.
        {"two files", {"kniha.txt", "dopis.txt"}, R"("FOLDER\kniha.txt" "FOLDER\dopis.txt")", true},
        {"three files, one with a blank and one in a folder",
         {"faktura 2.txt", czech_name, "dopis.txt"},
         "\"FOLDER\\faktura 2.txt\" \"FOLDER\\" + czech_name + "\" \"FOLDER\\dopis.txt\"",
         true},
        // Every path must name a file.
        {"a folder, then a file",
         {"Čeština", "dopis.txt"},
         R"("FOLDER\Čeština" "FOLDER\dopis.txt")",
         false},
        {"a file, then a folder",
         {"dopis.txt", "Čeština"},
         R"("FOLDER\dopis.txt" "FOLDER\Čeština")",
         false},
    };
    TForm1& form = StartProgram();
    for (const Drop& drop : drops) {
        SCOPED_TRACE(drop.what);
        // What was there before goes, typed or dropped.
        Type(form.Edit1.Handle(), "x");
        std::vector<std::string> paths;
        for (const std::string& name : drop.names) paths.push_back(FolderPath() + name);
        PostDrop(form.Handle(), paths);
        application_.ProcessMessages();
        EXPECT_EQ(form.Edit1.Text(), InFolder(drop.taken, FolderPath()));
        EXPECT_EQ(form.HolovarBut.Enabled(), drop.enables);
    }
}

}  // namespace
}  // namespace holovar
