// The language file beside the program: its texts, the built-in ones in their stead, the
// current language and the Czech test.
#include "language/language_file.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "language/language_keys.h"
#include "tests/support/cp1250.h"
#include "tests/support/temp_folder.h"

namespace holovar {
namespace {

// The header spells the name in capitals while Current does not, so finding the section depends on
// folding A to Z: "esky" matches "ESKY", and Č is the same letter in both. The bytes are
// Windows-1250, yet the tests expect UTF-8 back. MessTit1 is present without a value and AboutOK
// is absent, which gives the two cases that must stay apart.
const std::string kCzechFile = Cp1250(
    u"[Language]\r\nCurrent=Česky\r\n"
    u"[ČESKY]\r\nLabel1=Vyberte soubor s českými znaky\r\nMessTit1=\r\n");

TEST(ReadLanguageText, GivesTheBuiltInTextWithoutAFile) {
    const test_support::TempFolder folder;
    EXPECT_EQ(ReadCurrentLanguage(folder.Path()), "English");
    EXPECT_EQ(ReadLanguageText(folder.Path(), "English", kLabel1Key.name, kLabel1Key.built_in),
              "Choose file with Czech characters");
}

TEST(ReadLanguageText, ReadsTheSectionThatCurrentNames) {
    const test_support::TempFolder folder;
    test_support::WriteBytes(folder.PathOf("language.ini"), kCzechFile);
    const std::string language = ReadCurrentLanguage(folder.Path());
    EXPECT_EQ(language, "Česky");
    EXPECT_EQ(ReadLanguageText(folder.Path(), language, kLabel1Key.name, kLabel1Key.built_in),
              "Vyberte soubor s českými znaky");
    // Present but empty: an empty text, not the built-in one.
    EXPECT_EQ(ReadLanguageText(folder.Path(), language, kMessTit1Key.name, kMessTit1Key.built_in),
              "");
    EXPECT_EQ(ReadLanguageText(folder.Path(), language, kAboutOKKey.name, kAboutOKKey.built_in),
              "&OK");
}

// The [English] section holds a Label1 of its own, so a reader that fell back to the default
// language's section would give "Pick a file" and fail here.
TEST(ReadLanguageText, GivesTheBuiltInTextsWhenCurrentNamesNoSection) {
    const test_support::TempFolder folder;
    test_support::WriteBytes(folder.PathOf("language.ini"),
                             "[Language]\nCurrent=Klingon\n[English]\nLabel1=Pick a file\n");
    const std::string language = ReadCurrentLanguage(folder.Path());
    // The name comes back as written, though no section bears it.
    EXPECT_EQ(language, "Klingon");
    EXPECT_EQ(ReadLanguageText(folder.Path(), language, kLabel1Key.name, kLabel1Key.built_in),
              kLabel1Key.built_in);
}

// One folder serves all three readings, so an answer remembered from an earlier call would show up
// as a stale name.
TEST(ReadLanguageText, ReadsTheFileAfreshEachTime) {
    const test_support::TempFolder folder;
    test_support::WriteBytes(folder.PathOf("language.ini"), "[Language]\nCurrent=One\n");
    EXPECT_EQ(ReadCurrentLanguage(folder.Path()), "One");
    test_support::WriteBytes(folder.PathOf("language.ini"), "[Language]\nCurrent=Two\n");
    EXPECT_EQ(ReadCurrentLanguage(folder.Path()), "Two");
    std::filesystem::remove(test_support::FileSystemPath(folder.PathOf("language.ini")));
    EXPECT_EQ(ReadCurrentLanguage(folder.Path()), "English");
}

TEST(LanguageFile, GivesEveryTextAsTheFileWasWhenItWasRead) {
    const test_support::TempFolder folder;
    test_support::WriteBytes(folder.PathOf("language.ini"), kCzechFile);
    const LanguageFile file(folder.Path());
    // Removing the file before the first question proves that the constructor has read everything
    // it needs.
    std::filesystem::remove(test_support::FileSystemPath(folder.PathOf("language.ini")));
    EXPECT_EQ(file.CurrentLanguage(), "Česky");
    EXPECT_EQ(file.Text("Česky", kLabel1Key), "Vyberte soubor s českými znaky");
    EXPECT_EQ(file.Text("Česky", kMessTit1Key), "");
    EXPECT_EQ(file.Text("Česky", kAboutOKKey), "&OK");
    // The file is gone by now: the functions that read afresh give the built-in texts.
    EXPECT_EQ(ReadCurrentLanguage(folder.Path()), "English");
    // An object made after the removal has nothing to read, whatever the earlier one still holds.
    EXPECT_EQ(LanguageFile(folder.Path()).Text("Česky", kLabel1Key), kLabel1Key.built_in);
}

TEST(ReadLanguageText, GivesTheBuiltInTextWhenTheFileCannotBeRead) {
    const test_support::TempFolder folder;
    // A folder under the file's name makes the path exist while reading it as a file fails, which
    // differs from a missing file.
    std::filesystem::create_directory(test_support::FileSystemPath(folder.PathOf("language.ini")));
    EXPECT_EQ(ReadCurrentLanguage(folder.Path()), "English");
}

TEST(IsCzech, LowersOnlyAToZ) {
    struct Case {
        std::string_view language;
        bool czech;
    };
    // Č and č differ outside A to Z, so "česky" is no match. The \xC8 case is Č as a Windows-1250
    // byte, which is not its UTF-8 form; its literal is split because the e after it would be read
    // as another hexadecimal digit. Ċ shares its first UTF-8 byte with Č and differs in the
    // second.
    const Case cases[] = {
        {"Česky", true},
        {"ČESKY", true},
        {"ČeSkY", true},
        {"česky", false},
        {"Cesky", false},
        {"English", false},
        {"", false},
        {"Česky ", false},
        {"Česk", false},
        {"\xC8"
         "esky",
         false},
        {"Ċesky", false},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(IsCzech(c.language), c.czech) << c.language;
    }
}

}  // namespace
}  // namespace holovar
