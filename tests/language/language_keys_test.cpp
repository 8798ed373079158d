// The language file's keys and their built-in texts, written out once more by hand.
#include "language/language_keys.h"

#include <gtest/gtest.h>

#include <map>
#include <string>

namespace holovar {
namespace {

// The comparison is of the whole table in both directions, so a key added to kTextKeys, dropped
// from it or given another text fails here until this list is changed too.
TEST(LanguageKeys, HaveTheirBuiltInTexts) {
    const std::map<std::string, std::string> expected = {
        {"Label1", "Choose file with Czech characters"},
        {"MessTit1", "Warning"},
        {"Message1", "Changes were saved to file"},
        {"HolovarBut", "&Without Czech Chars"},
        {"AboutBut", "&About"},
        {"ExitBut", "&Exit"},
        {"AboutTit", "About Holovar"},
        {"AboutVer", "Version"},
        {"AboutAtr", "Author"},
        {"AboutCnt", "Contact"},
        {"AboutOK", "&OK"},
        {"CheckBox1", "Also &Slovak, Polish and Hungarian letters (ľ ł ő …)"},
        {"Letters", "czech"},
        {"Replace1", "already exists. Replace it?"},
        {"ReplaceN", "Copies that already exist"},
        {"ReplaceC", "copies already exist"},
        {"ReplaceAll",
         "Replace them all? With No, only the files that have no copy yet are converted."},
        {"MessageN", "Changes were saved to files"},
        {"MessageC", "copies were saved to folder"},
        {"MessageD", "copies were saved beside their files"},
    };
    std::map<std::string, std::string> actual;
    for (const LanguageKey& key : kTextKeys) {
        // The map comparison below can't see a repeated name: emplace keeps the first text and
        // drops the second. The returned flag is false in that case, which reports the duplicate.
        EXPECT_TRUE(actual.emplace(key.name, key.built_in).second) << key.name << " twice";
    }
    EXPECT_EQ(actual, expected);
    // These names are checked apart because the list above has no entry for them; putting Current
    // into kTextKeys would make the comparison fail.
    EXPECT_EQ(kLanguageSection, "Language");
    EXPECT_EQ(kCurrentKey.name, "Current");
    EXPECT_EQ(kCurrentKey.built_in, "English");
}

}  // namespace
}  // namespace holovar
