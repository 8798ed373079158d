// The section that a locale's name chooses for a command-line program's texts.
#include "language/message_language.h"

#include <gtest/gtest.h>

#include <optional>
#include <string_view>

namespace holovar {
namespace {

struct LocaleCase {
    std::optional<std::string_view> locale;
    std::string_view section;  // with the language file's Current "Own"
};

const LocaleCase kLocaleCases[] = {
    {std::nullopt, "Own"},
    {"cs_CZ.UTF-8", "Česky"},
    {"cs_CZ", "Česky"},
    {"cs", "Česky"},
    {"cs_CZ.ISO-8859-2", "Česky"},
    {"cs_CZ@euro", "Česky"},
    {"sk_SK.UTF-8", "Slovensky"},
    {"sk", "Slovensky"},
    {"C", "English"},
    {"C.UTF-8", "English"},
    {"C.utf8", "English"},
    {"POSIX", "English"},
    {"en_US.UTF-8", "English"},
    {"en", "English"},
    // Other languages, and names that only look like ours, leave it to the file.
    {"de_DE.UTF-8", "Own"},
    {"csb_PL.UTF-8", "Own"},
    {"czech", "Own"},
    {"CS_CZ.UTF-8", "Own"},
    {"Cs", "Own"},
    {"_cs", "Own"},
};

TEST(MessageLanguage, TakesTheLocalesLanguageBeforeTheFilesChoice) {
    for (const LocaleCase& row : kLocaleCases) {
        EXPECT_EQ(MessageLanguage(row.locale, "Own"), row.section) << row.locale.value_or("(none)");
    }
}

}  // namespace
}  // namespace holovar
