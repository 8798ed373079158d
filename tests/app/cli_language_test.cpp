// holovar-cli takes its texts from the language file beside it, or, installed as
// bin/holovar-cli, from share/holovar/ beside its bin folder: the completion message, and the
// help, the usage errors and its own errors in the shipped Czech and Slovak too.
#include <gtest/gtest.h>

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "tests/app/program_in_language.h"
#include "tests/support/cp1250.h"
#include "tests/support/run_program.h"
#include "tests/support/temp_folder.h"

namespace holovar {
namespace {

using test_support::FileSystemPath;
using test_support::ReadBytes;
using test_support::TempFolder;
using test_support::WriteBytes;

// In Windows-1250 without a byte-order mark. The wording differs from the shipped Czech, "Změny
// byly uloženy do souboru", so a match shows that this very file was read.
const std::string kCzechFile =
    Cp1250(u"[Language]\r\nCurrent=Česky\r\n[Česky]\r\nMessage1=Změny uloženy do\r\n");
// Its text is neither the built-in one nor that of kCzechFile, so the row with both files shows
// which of them won.
const std::string kOwnFile = "[Language]\r\nCurrent=Own\r\n[Own]\r\nMessage1=Written to\r\n";

struct MessageCase {
    std::string_view what;
    // Without a value the file is not created at all, which is not the same as an empty file.
    std::optional<std::string> beside;  // the language file beside the program, if any
    std::optional<std::string> shared;  // the one in share/holovar/, if any
    // Ends with the space that the program puts between the text of Message1 and the copy's name;
    // the texts in the files above have none.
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
        // Both folders are made in every case, even when no language file goes into them, so the
        // cases differ by the files alone.
        std::filesystem::create_directories(FileSystemPath(folder.PathOf("bin")));
        std::filesystem::create_directories(FileSystemPath(folder.PathOf("share/holovar")));
        // The built program's own file name is kept, with its extension where the system has one.
        const std::string program =
            folder.PathOf("bin/" + std::filesystem::path(HOLOVAR_CLI_PROGRAM).filename().string());
        // The program looks for its texts relative to its own place, so it is copied: run from
        // where it was built, it would not see the case's files.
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
        // The text is converted on its way: "ě" is the single byte EC in the language file and the
        // two bytes C4 9B in the output expected here. The copy's name, dopis2.txt, comes from
        // dopis.txt.
        EXPECT_EQ(ReadBytes(run.output_file), std::string(c.message_prefix) + "dopis2.txt.\n");
        // Falling back to the built-in text is silent, both with no language file and with a
        // current language that has no section.
        EXPECT_EQ(ReadBytes(run.error_file), "");
    }
}

// One run of the program in a shipped language, with what it must return and print.
struct LanguageCase {
    std::string_view what;
    std::vector<std::string> arguments;
    int status;
    // Only as many bytes as this holds are compared, so the help's row need not repeat the whole
    // help, and an empty one puts no condition on the output.
    std::string_view output;  // its start, for the help
    // Compared whole, unlike the output, down to the last line end.
    std::string_view error;
};

// The language's name in UTF-8, as ProgramInLanguage takes it, and the runs that share the one
// program set up for it.
struct ShippedLanguage {
    std::string_view language;
    std::vector<LanguageCase> cases;
};

// The files are dopis.txt, and chybi.txt, which is missing.
const ShippedLanguage kShippedLanguages[] = {
    {"Česky",
     {{"the help",
       {"--help"},
       0,
       "Použití: holovar-cli [PŘEPÍNAČ]... [SOUBOR]...\nZapíše vedle",
       ""},
      {"an unknown option",
       {"--frob"},
       2,
       "",
       "holovar-cli: neznámý přepínač '--frob'\n"
       "Podrobnosti získáte příkazem 'holovar-cli --help'.\n"},
      {"an unknown encoding",
       {"-e", "latin3", "dopis.txt"},
       2,
       "",
       "holovar-cli: neznámé kódování 'latin3'\nPlatné názvy jsou:\n  - 'auto'\n"
       "  - 'windows-1250', 'cp1250'\n  - 'iso-8859-2', 'latin2', 'l2'\n  - 'utf-8'\n"
       "  - 'utf-16'\n  - 'utf-16le'\n  - 'utf-16be'\n"
       "Podrobnosti získáte příkazem 'holovar-cli --help'.\n"},
      {"-o twice",
       {"-o", "a.txt", "-o", "b.txt", "dopis.txt"},
       2,
       "",
       "holovar-cli: --output je zadán dvakrát\n"
       "Podrobnosti získáte příkazem 'holovar-cli --help'.\n"},
      {"a missing file and the message",
       {"chybi.txt", "dopis.txt"},
       1,
       "Změny byly uloženy do souboru dopis2.txt.\n",
       "holovar-cli: chybi.txt: Soubor nenalezen.\n"},
      {"the copy named as the input",
       {"-o", "dopis.txt", "dopis.txt"},
       1,
       "",
       "holovar-cli: dopis.txt: Výstupní soubor je vstupní soubor.\n"}}},
    {"Slovensky",
     {{"the help",
       {"--help"},
       0,
       "Použitie: holovar-cli [PREPÍNAČ]... [SÚBOR]...\nZapíše vedľa",
       ""},
      {"an unknown option",
       {"--frob"},
       2,
       "",
       "holovar-cli: neznámy prepínač '--frob'\n"
       "Podrobnosti získate príkazom 'holovar-cli --help'.\n"},
      {"an unknown letter set",
       {"--letters=polish", "dopis.txt"},
       2,
       "",
       "holovar-cli: neznáma sada písmen 'polish'\nPlatné názvy sú:\n  - 'czech'\n"
       "  - 'central-european'\nPodrobnosti získate príkazom 'holovar-cli --help'.\n"},
      {"two inputs for -o",
       {"-o", "a.txt", "dopis.txt", "chybi.txt"},
       2,
       "",
       "holovar-cli: --output pomenuje kópiu práve jedného vstupu\n"
       "Podrobnosti získate príkazom 'holovar-cli --help'.\n"},
      {"a missing file and the message",
       {"chybi.txt", "dopis.txt"},
       1,
       "Zmeny boli uložené do súboru dopis2.txt.\n",
       "holovar-cli: chybi.txt: Súbor sa nenašiel.\n"},
      {"a folder where the copy goes",
       {"-o", "slozka", "dopis.txt"},
       1,
       "",
       "holovar-cli: slozka: Je to priečinok.\n"}}},
};

TEST(HolovarCli, ShowsItsHelpAndErrorsInTheShippedCzechAndSlovak) {
    for (const ShippedLanguage& language : kShippedLanguages) {
        // Set up once for each language, outside the loop over its cases; the folders are made
        // anew for each case, so a dopis2.txt written by one run cannot change the next.
        const test_support::ProgramInLanguage program(language.language);
        for (const LanguageCase& row : language.cases) {
            SCOPED_TRACE(std::string(language.language) + ": " + std::string(row.what));
            TempFolder folder;
            WriteBytes(folder.PathOf("dopis.txt"), Cp1250(u"Příliš"));
            // Stands in every case's folder, but only the Slovak row with -o slozka names it: a
            // folder there must be refused as the copy's place.
            std::filesystem::create_directory(FileSystemPath(folder.PathOf("slozka")));
            TempFolder streams;
            const test_support::ProgramRun run{program.Program(), row.arguments, folder.Path(),
                                               streams.PathOf("stdout"), streams.PathOf("stderr")};

            // With chybi.txt named before dopis.txt the status is 1 although the second file is
            // copied and its message printed: a missing input does not stop the run, but it does
            // decide the status.
            EXPECT_EQ(test_support::RunProgram(run), row.status);
            // A missing output file counts as empty. Taking the start of a text shorter than the
            // expected one gives just what there is, so the comparison fails with both texts shown
            // instead of throwing.
            EXPECT_EQ(ReadBytes(run.output_file).value_or("").substr(0, row.output.size()),
                      row.output);
            EXPECT_EQ(ReadBytes(run.error_file), row.error);
        }
    }
}

}  // namespace
}  // namespace holovar
