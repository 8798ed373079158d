// holovar-cli's keys in the shipped resources/language.ini: in every language's section, each
// named once and never as a key of the window, whose keys share the sections, and in English
// the built-in texts, so that the shipped file changes nothing there.
#include "app/cli_keys.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <optional>
#include <set>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include "language/language_keys.h"
#include "language/profile_reader.h"
#include "tests/support/cp1250.h"
#include "tests/support/temp_folder.h"

namespace holovar {
namespace {

// The names of the file's sections of a language, all but the one that names the current one.
std::vector<std::string> Languages(const std::string& file) {
    std::vector<std::string> languages;
    std::istringstream lines(file);
    for (std::string line; std::getline(lines, line, '\n');) {
        if (line.ends_with('\r')) line.pop_back();
        if (line.size() < 2 || !line.starts_with('[') || !line.ends_with(']')) continue;
        const std::string name = Utf8FromCp1250(line.substr(1, line.size() - 2));
        if (name != kLanguageSection) languages.push_back(name);
    }
    return languages;
}

TEST(CliKeys, AreInEveryLanguageOfTheShippedFileWithTheBuiltInTextsInEnglish) {
    const std::string file =
        test_support::ReadBytes(HOLOVAR_SHIPPED_LANGUAGE_FILE).value_or("(no file)");
    const std::vector<std::string> languages = Languages(file);
    EXPECT_THAT(languages, testing::Contains("English"));
    std::set<std::string_view> names;
    for (const LanguageKey& key : kTextKeys) names.insert(key.name);
    for (const LanguageKey& key : kCliTextKeys) {
        EXPECT_TRUE(names.insert(key.name).second) << key.name << " twice";
    }
    for (const std::string& language : languages) {
        for (const LanguageKey& key : kCliTextKeys) {
            const std::optional<std::string> text = ReadProfileString(file, language, key.name);
            ASSERT_NE(text, std::nullopt) << language << ": " << key.name;
            EXPECT_NE(*text, "") << language << ": " << key.name;
            if (language == "English") {
                EXPECT_EQ(*text, key.built_in) << key.name;
            }
        }
    }
}

}  // namespace
}  // namespace holovar
