// holovar-cli follows the locale on Linux: LC_ALL, then LC_MESSAGES, then LANG, the first that
// is set and not empty, choose its texts before the language file's Current, and the system's
// texts of errors (strerror) come in the same locale. The Czech and Slovak locales are made
// for the test with localedef, into a folder of its own that LOCPATH names.
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "tests/app/program_in_language.h"
#include "tests/support/run_program.h"
#include "tests/support/temp_folder.h"

namespace holovar {
namespace {

using test_support::ReadBytes;
using test_support::TempFolder;

// The folder of the locales cs_CZ.UTF-8 and sk_SK.UTF-8, made once for the test program.
const std::string& LocaleFolder() {
    static const TempFolder folder;
    static const bool made = [] {
        for (const char* locale : {"cs_CZ", "sk_SK"}) {
            const TempFolder streams;
            const test_support::ProgramRun run{"/usr/bin/localedef",
                                               {"--no-archive", "-i", locale, "-f", "UTF-8",
                                                folder.PathOf(std::string(locale) + ".UTF-8")},
                                               folder.Path(),
                                               streams.PathOf("stdout"),
                                               streams.PathOf("stderr")};
            if (test_support::RunProgram(run) != 0) {
                throw std::runtime_error(
                    "localedef cannot make " + std::string(locale) + ".UTF-8 (are the packages " +
                    "locales and libc-l10n installed? scripts/setup.sh installs them): " +
                    ReadBytes(run.error_file).value_or(""));
            }
        }
        return true;
    }();
    static_cast<void>(made);
    return folder.Path();
}

struct Texts {
    std::string_view help;       // the help's start
    std::string_view not_found;  // the program's own text
    std::string_view too_long;   // the system's: strerror(ENAMETOOLONG)
};

constexpr Texts kCzech = {"Použití: holovar-cli [PŘEPÍNAČ]... [SOUBOR]...\n", "Soubor nenalezen",
                          "Příliš dlouhé jméno souboru"};
constexpr Texts kSlovak = {"Použitie: holovar-cli [PREPÍNAČ]... [SÚBOR]...\n", "Súbor sa nenašiel",
                           "Meno súboru príliš dlhé"};
constexpr Texts kEnglish = {"Usage: holovar-cli [OPTION]... [FILE]...\n", "File not found",
                            "File name too long"};

struct LocaleCase {
    std::string_view what;
    std::vector<std::string> variables;  // NAME=VALUE
    std::string_view current;            // the language file's Current
    Texts texts;
    std::string_view system_text = {};  // when the system's text is not in the texts' language
};

const LocaleCase kLocaleCases[] = {
    {"LANG Czech", {"LANG=cs_CZ.UTF-8"}, "English", kCzech},
    {"LANG Slovak", {"LANG=sk_SK.UTF-8"}, "English", kSlovak},
    {"LANG of a language alone", {"LANG=sk"}, "English", kSlovak, kEnglish.too_long},
    {"LC_MESSAGES before LANG",
     {"LANG=cs_CZ.UTF-8", "LC_MESSAGES=sk_SK.UTF-8"},
     "English",
     kSlovak},
    {"LC_ALL before LC_MESSAGES and LANG",
     {"LANG=sk_SK.UTF-8", "LC_MESSAGES=sk_SK.UTF-8", "LC_ALL=cs_CZ.UTF-8"},
     "English",
     kCzech},
    {"empty variables count as unset",
     {"LC_ALL=", "LC_MESSAGES=", "LANG=sk_SK.UTF-8"},
     "English",
     kSlovak},
    {"LANG=C: English, before the file's Current", {"LANG=C"}, "Slovensky", kEnglish},
    {"LANG=POSIX", {"LANG=POSIX"}, "Česky", kEnglish},
    {"LANG=C.UTF-8", {"LANG=C.UTF-8"}, "Česky", kEnglish},
    {"LC_ALL=C before a Czech LANG", {"LANG=cs_CZ.UTF-8", "LC_ALL=C"}, "Česky", kEnglish},
    {"an English locale before the file's Current", {"LANG=en_GB.UTF-8"}, "Česky", kEnglish},
    // The file's Current chooses the program's texts; the system's stay in its C locale.
    {"no locale: the file's Current", {}, "Slovensky", kSlovak, kEnglish.too_long},
    {"a locale of another language: the file's Current",
     {"LANG=de_DE.UTF-8"},
     "Česky",
     kCzech,
     kEnglish.too_long},
    // A locale that the system lacks: the program's own texts all the same.
    {"a Czech locale that the system lacks",
     {"LANG=cs_CZ.ISO-8859-2"},
     "English",
     kCzech,
     kEnglish.too_long},
};

TEST(HolovarCli, FollowsTheLocaleAsLinuxProgramsDo) {
    const std::string& locales = LocaleFolder();
    const std::string too_long(300, 'a');
    for (const LocaleCase& row : kLocaleCases) {
        SCOPED_TRACE(row.what);
        const test_support::ProgramInLanguage program(row.current);
        const TempFolder folder;
        const auto run_with = [&](std::vector<std::string> arguments,
                                  std::string_view expected_output, int expected_status,
                                  std::string_view expected_error) {
            test_support::ProgramRun run{program.Program(), std::move(arguments), folder.Path()};
            run.output_kind = test_support::OutputKind::kPipe;
            run.error_kind = test_support::OutputKind::kPipe;
            run.environment = {"LOCPATH=" + locales};
            run.environment.insert(run.environment.end(), row.variables.begin(),
                                   row.variables.end());
            const test_support::ProgramEnd end = test_support::RunToEnd(run);
            EXPECT_EQ(end.status, expected_status);
            EXPECT_EQ(end.output.substr(0, expected_output.size()), expected_output);
            EXPECT_EQ(end.error, expected_error);
        };

        run_with({"--help"}, row.texts.help, 0, "");
        const std::string_view system_text =
            row.system_text.empty() ? row.texts.too_long : row.system_text;
        run_with({"chybi.txt", too_long + ".txt"}, "", 1,
                 "holovar-cli: chybi.txt: " + std::string(row.texts.not_found) + ".\n" +
                     "holovar-cli: " + too_long + ".txt: " + std::string(system_text) + ".\n");
    }
}

}  // namespace
}  // namespace holovar
