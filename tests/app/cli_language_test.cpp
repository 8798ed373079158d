// holovar-cli takes its completion message from the language file beside it, or, installed as
// bin/holovar-cli, from share/holovar/ beside its bin folder.
#include <gtest/gtest.h>

#include <filesystem>
#include <optional>
#include <string>

#include "tests/support/cp1250.h"
#include "tests/support/run_program.h"
#include "tests/support/temp_folder.h"

namespace holovar {
namespace {

using test_support::FileSystemPath;
using test_support::ReadBytes;
using test_support::TempFolder;
using test_support::WriteBytes;

const std::string kCzechFile =
    Cp1250(u"[Language]\r\nCurrent=Česky\r\n[Česky]\r\nMessage1=Změny uloženy do\r\n");
const std::string kOwnFile = "[Language]\r\nCurrent=Own\r\n[Own]\r\nMessage1=Written to\r\n";

struct MessageCase {
    std::string_view what;
    std::optional<std::string> beside;  // the language file beside the program, if any
    std::optional<std::string> shared;  // the one in share/holovar/, if any
    std::string_view message_prefix;
};

TEST(HolovarCli, TakesItsMessageFromTheLanguageFileBesideItOrInItsSharedFolder) {
    const MessageCase cases[] = {
        {"no language file", std::nullopt, std::nullopt, "Changes were saved to file "},
        // Written in UTF-8 on every system, to a terminal, a pipe or a file.
        {"Czech beside it", kCzechFile, std::nullopt, "Změny uloženy do "},
        {"a language without a section", "[Language]\r\nCurrent=Klingon\r\n", std::nullopt,
         "Changes were saved to file "},
        {"Czech in the shared folder", std::nullopt, kCzechFile, "Změny uloženy do "},
        {"one beside it and one in the shared folder", kOwnFile, kCzechFile, "Written to "},
    };
    for (const MessageCase& c : cases) {
        SCOPED_TRACE(c.what);
        // A copy of the program in a bin folder, as a package installs it, with the case's
        // language files.
        TempFolder folder;
        std::filesystem::create_directories(FileSystemPath(folder.PathOf("bin")));
        std::filesystem::create_directories(FileSystemPath(folder.PathOf("share/holovar")));
        const std::string program =
            folder.PathOf("bin/" + std::filesystem::path(HOLOVAR_CLI_PROGRAM).filename().string());
        std::filesystem::copy_file(HOLOVAR_CLI_PROGRAM, FileSystemPath(program));
        if (c.beside) WriteBytes(folder.PathOf("bin/language.ini"), *c.beside);
        if (c.shared) WriteBytes(folder.PathOf("share/holovar/language.ini"), *c.shared);
        WriteBytes(folder.PathOf("dopis.txt"), Cp1250(u"Příliš"));

        TempFolder streams;
        const test_support::ProgramRun run{program,
                                           {"dopis.txt"},
                                           folder.Path(),
                                           streams.PathOf("stdout"),
                                           streams.PathOf("stderr")};
        EXPECT_EQ(test_support::RunProgram(run), 0);
        EXPECT_EQ(ReadBytes(run.output_file), std::string(c.message_prefix) + "dopis2.txt.\n");
        EXPECT_EQ(ReadBytes(run.error_file), "");
    }
}

TEST(HolovarCli, SpeaksSlovakWhenTheShippedLanguageFileNamesIt) {
    // The shipped file, which the build puts beside the program, with Current=Slovensky.
    const std::filesystem::path shipped =
        std::filesystem::path(HOLOVAR_CLI_PROGRAM).parent_path() / "language.ini";
    std::string language = ReadBytes(test_support::ProgramPath(shipped)).value_or("");
    const std::size_t current = language.find("\nCurrent=English\r");
    ASSERT_NE(current, std::string::npos) << "the shipped file does not name English";
    language.replace(current, std::string_view("\nCurrent=English").size(), "\nCurrent=Slovensky");

    TempFolder folder;
    const std::string program =
        folder.PathOf(std::filesystem::path(HOLOVAR_CLI_PROGRAM).filename().string());
    std::filesystem::copy_file(HOLOVAR_CLI_PROGRAM, FileSystemPath(program));
    WriteBytes(folder.PathOf("language.ini"), language);
    WriteBytes(folder.PathOf("list.txt"), Cp1250(u"Ľubomír Štúr"));
    TempFolder streams;
    const test_support::ProgramRun run{
        program, {"list.txt"}, folder.Path(), streams.PathOf("stdout"), streams.PathOf("stderr")};
    EXPECT_EQ(test_support::RunProgram(run), 0);
    EXPECT_EQ(ReadBytes(run.output_file), "Zmeny boli uložené do súboru list2.txt.\n");
    EXPECT_EQ(ReadBytes(run.error_file), "");
}

}  // namespace
}  // namespace holovar
