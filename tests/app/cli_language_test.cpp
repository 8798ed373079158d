// holovar-cli takes its completion message from the language file beside it.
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

struct MessageCase {
    std::string_view what;
    std::optional<std::string> language_file;  // nothing: no file beside the program
    std::string_view message_prefix;
};

TEST(HolovarCli, TakesItsMessageFromTheLanguageFileBesideIt) {
    const MessageCase cases[] = {
        {"no language file", std::nullopt, "Changes were saved to file "},
        // Written in UTF-8 on every system, to a terminal, a pipe or a file.
        {"Czech",
         Cp1250(u"[Language]\r\nCurrent=Česky\r\n[Česky]\r\nMessage1=Změny uloženy do\r\n"),
         "Změny uloženy do "},
        {"a language without a section", "[Language]\r\nCurrent=Klingon\r\n",
         "Changes were saved to file "},
    };
    for (const MessageCase& c : cases) {
        SCOPED_TRACE(c.what);
        // A copy of the program in a folder of its own, with the case's language file.
        TempFolder folder;
        const std::string program =
            folder.PathOf(std::filesystem::path(HOLOVAR_CLI_PROGRAM).filename().string());
        std::filesystem::copy_file(HOLOVAR_CLI_PROGRAM, FileSystemPath(program));
        if (c.language_file) WriteBytes(folder.PathOf("language.ini"), *c.language_file);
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

}  // namespace
}  // namespace holovar
