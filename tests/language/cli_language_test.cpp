// holovar-cli takes its completion message from the language file beside it.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <optional>
#include <string>

#include "platform/byte_file.h"
#include "tests/language/cp1250.h"
#include "tests/language/temporary_folder.h"

namespace holovar {
namespace {

struct MessageCase {
    std::optional<std::string> language_file;  // nothing: no file beside the program
    std::string message_prefix;
};

TEST(HolovarCli, TakesItsMessageFromTheLanguageFileBesideIt) {
    const MessageCase cases[] = {
        {std::nullopt, "Changes were saved to file "},
        // The message is plain ASCII: the terminal's encoding differs from system to system.
        {Cp1250(u"[Language]\r\nCurrent=Česky\r\n[Česky]\r\nMessage1=Zmeny ulozeny do\r\n"),
         "Zmeny ulozeny do "},
        {"[Language]\r\nCurrent=Klingon\r\n", "Changes were saved to file "},
    };
    for (const MessageCase& c : cases) {
        // A copy of the program in a folder of its own, with the language file of the case.
        const TemporaryFolder folder;
        const std::filesystem::path program =
            folder.Path() / std::filesystem::path(HOLOVAR_CLI_FILE).filename();
        std::filesystem::copy_file(HOLOVAR_CLI_FILE, program);
        if (c.language_file) folder.Write("language.ini", *c.language_file);
        const std::string input = folder.Write("dopis.txt", Cp1250(u"Příliš"));
        const std::string output = (folder.Path() / "output.txt").string();

        // Without quotes, which the Windows command interpreter would take apart.
        ASSERT_EQ(folder.Directory().find(' '), std::string::npos) << folder.Directory();
        const std::string command = program.string() + " " + input + " > " + output;
        ASSERT_EQ(std::system(command.c_str()), 0) << command;
        EXPECT_EQ(platform::TryReadWholeFile(output),
                  c.message_prefix + (folder.Path() / "dopis2.txt").string() + ".\n");
    }
}

}  // namespace
}  // namespace holovar
