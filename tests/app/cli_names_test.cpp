// holovar-cli with file names beyond Windows-1250: it converts the files, names them exactly in
// its message and its errors (a name that is not UTF-8 in the shell's quoting), and finds its
// language file in a folder of such a name.
#include <gtest/gtest.h>

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "tests/support/cp1250.h"
#include "tests/support/run_program.h"
#include "tests/support/temp_folder.h"
#include "tests/support/unusual_names.h"

namespace holovar {
namespace {

using test_support::FileSystemPath;
using test_support::ReadBytes;
using test_support::TempFolder;
using test_support::UnusualName;
using test_support::WriteBytes;

// Six of its letters have an accent. In Windows-1250 each of them is one byte, so this and kPlain
// are both 15 bytes long, and the line end CR LF stays as it is.
const std::string kCzech = Cp1250(u"Žluťoučký kůň\r\n");
constexpr std::string_view kPlain = "Zlutoucky kun\r\n";

// How the messages show NAME/NAME then `rest`, a path of the unusual name twice.
std::string ShownPath(const UnusualName& unusual, std::string_view rest) {
    if (unusual.quoted.empty()) return unusual.name + "/" + unusual.name + std::string(rest);
    return "'" + unusual.quoted + "/" + unusual.quoted + std::string(rest) + "'";
}

test_support::ProgramEnd RunCli(const std::string& program, const std::string& folder,
                                const std::vector<std::string>& arguments) {
    test_support::ProgramRun run{program, arguments, folder};
    run.output_kind = test_support::OutputKind::kPipe;
    run.error_kind = test_support::OutputKind::kPipe;
    return test_support::RunToEnd(run);
}

// Converts NAME/NAME.txt, and fails on NAME/NAME-gone.txt, checking the copy and how the
// message and the error show them; where the file system refuses the name, only its way
// through the command line into the error. False for a name refused.
bool ConvertsAndShows(const UnusualName& unusual) {
    const TempFolder folder;
    const std::string& name = unusual.name;
    const std::string input = name + "/" + name + ".txt";
    const std::string gone = name + "/" + name + "-gone.txt";
    if (!test_support::TryCreateFolder(folder.PathOf(name))) {
        const test_support::ProgramEnd end = RunCli(HOLOVAR_CLI_PROGRAM, folder.Path(), {input});
        EXPECT_EQ(end.status, 1);
        EXPECT_EQ(end.output, "");
        EXPECT_EQ(end.error, "holovar-cli: " + ShownPath(unusual, ".txt") + ": File not found.\n");
        return false;
    }
    WriteBytes(folder.PathOf(input), kCzech);

    const test_support::ProgramEnd end = RunCli(HOLOVAR_CLI_PROGRAM, folder.Path(), {input, gone});
    EXPECT_EQ(end.status, 1);
    EXPECT_EQ(end.output, "Changes were saved to file " + ShownPath(unusual, "2.txt") + ".\n");
    EXPECT_EQ(end.error, "holovar-cli: " + ShownPath(unusual, "-gone.txt") + ": File not found.\n");
    EXPECT_EQ(ReadBytes(folder.PathOf(name + "/" + name + "2.txt")), kPlain);
    EXPECT_EQ(ReadBytes(folder.PathOf(input)), kCzech);
    return true;
}

TEST(HolovarCli, ConvertsFilesOfEveryNameAndNamesThemExactly) {
    int converted = 0;
    std::vector<std::string> refused;
    for (const UnusualName& unusual : test_support::UnusualNames()) {
        SCOPED_TRACE(unusual.what);
        if (ConvertsAndShows(unusual)) {
            ++converted;
        } else {
            refused.push_back(unusual.what);
        }
    }
    test_support::PrintNameFigures("converted by holovar-cli and named in its message and errors",
                                   converted, refused);
}

// Names that would speak to the terminal, shown in the shell's quoting; Windows holds none of
// them, so there only the errors show them.
const UnusualName kControlNames[] = {
    {"an escape sequence that retitles the window",
     "a\x1B]0;x\x07"
     "b",
     "a'$'\\033'']0;x'$'\\a''b"},
    {"a line end", "new\nline", "new'$'\\n''line"},
    {"a tab", "tab\there", "tab'$'\\t''here"},
};

TEST(HolovarCli, ShowsNamesThatHoldControlCharactersInTheShellsQuoting) {
    for (const UnusualName& unusual : kControlNames) {
        SCOPED_TRACE(unusual.what);
        ConvertsAndShows(unusual);
    }
}

TEST(HolovarCli, FindsItsLanguageFileInAFolderOfEveryName) {
    int found = 0;
    std::vector<std::string> refused;
    for (const UnusualName& unusual : test_support::UnusualNames()) {
        SCOPED_TRACE(unusual.what);
        const TempFolder folder;
        const std::string program_dir = folder.PathOf(unusual.name + "/");
        if (!test_support::TryCreateFolder(program_dir)) {
            refused.push_back(unusual.what);
            continue;
        }
        const std::string program =
            program_dir + std::filesystem::path(HOLOVAR_CLI_PROGRAM).filename().string();
        std::filesystem::copy_file(HOLOVAR_CLI_PROGRAM, FileSystemPath(program));
        WriteBytes(program_dir + "language.ini",
                   Cp1250(u"[Language]\r\nCurrent=Česky\r\n"
                          u"[Česky]\r\nMessage1=Změny byly uloženy do souboru\r\n"));
        WriteBytes(folder.PathOf("dopis.txt"), kCzech);

        const test_support::ProgramEnd end = RunCli(program, folder.Path(), {"dopis.txt"});
        EXPECT_EQ(end.status, 0);
        EXPECT_EQ(end.output, "Změny byly uloženy do souboru dopis2.txt.\n");
        EXPECT_EQ(end.error, "");
        ++found;
    }
    test_support::PrintNameFigures("as holovar-cli's folder, its language file found", found,
                                   refused);
}

}  // namespace
}  // namespace holovar
