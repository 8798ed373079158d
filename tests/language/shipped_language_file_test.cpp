// The shipped resources/language.ini: Windows-1250, every key of the window in every language,
// access keys that do not clash, and installed beside the programs. holovar-cli's keys are
// checked with holovar-cli's tests.
#include <gtest/gtest.h>

#include <optional>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "language/language_file.h"
#include "language/language_keys.h"
#include "language/profile_reader.h"
#include "platform/byte_file.h"
#include "tests/support/cp1250.h"

namespace holovar {
namespace {

// A file that can't be read throws, which fails the calling test. Returning empty text instead
// would let the loops over bytes and sections pass without checking anything.
std::string ShippedFile() {
    const std::optional<std::string> bytes =
        platform::TryReadWholeFile(HOLOVAR_SHIPPED_LANGUAGE_FILE);
    if (!bytes) throw std::runtime_error("cannot read " HOLOVAR_SHIPPED_LANGUAGE_FILE);
    return *bytes;
}

// The names of the file's sections, from its "[name]" lines, in UTF-8.
std::vector<std::string> SectionNames(const std::string& file) {
    // Only "\r\n" ends a line here, and a header counts only when its brackets are the first and
    // last bytes of the line, so a blank or a note after "]" hides the section.
    std::vector<std::string> names;
    std::size_t line_start = 0;
    while (line_start < file.size()) {
        std::size_t line_end = file.find("\r\n", line_start);
        // A last line without a line end still counts; line_start then lands past the size and
        // ends the loop.
        if (line_end == std::string::npos) line_end = file.size();
        const std::string line = file.substr(line_start, line_end - line_start);
        // Both tests can hold only for two bytes or more, so size() - 2 can't wrap around; "[]"
        // gives an empty name.
        if (line.starts_with('[') && line.ends_with(']')) {
            names.push_back(Utf8FromCp1250(line.substr(1, line.size() - 2)));
        }
        line_start = line_end + 2;
    }
    return names;
}

// The letter after the single "&" of a caption (its UTF-8 bytes), lowered from A to Z; nothing
// when the caption has no access key or more than one.
std::optional<std::string> AccessKey(const std::string& caption) {
    std::optional<std::string> key;
    // Stopping one byte early leaves out a lone "&" at the end and keeps caption[++i] in range.
    for (std::size_t i = 0; i + 1 < caption.size(); ++i) {
        if (caption[i] != '&') continue;
        // The increment consumes the byte after "&", so pairs are skipped whole: in "A&&&B" the
        // first two are a pair and the third marks B.
        if (caption[++i] == '&') continue;  // "&&" shows one "&"
        if (key) return std::nullopt;
        std::size_t end = i + 1;
        // UTF-8 continuation bytes have the top bits 10, so a letter such as "Č" (C4 8C) is taken
        // with both its bytes.
        while (end < caption.size() && (static_cast<unsigned char>(caption[end]) & 0xC0) == 0x80) {
            ++end;
        }
        key = caption.substr(i, end - i);
        if (key->front() >= 'A' && key->front() <= 'Z') key->front() += 32;
    }
    return key;
}

TEST(ShippedLanguageFile, IsWindows1250) {
    for (const char byte : ShippedFile()) {
        const auto value = static_cast<unsigned char>(byte);
        // Windows-1250 assigns no character to these five high bytes. A file saved as UTF-8 can
        // trip over them, as "Ř" becomes C5 98; the zero byte would show up in UTF-16.
        EXPECT_TRUE(value != 0x81 && value != 0x83 && value != 0x88 && value != 0x90 &&
                    value != 0x98 && value != 0)
            << "byte 0x" << std::hex << static_cast<unsigned>(value);
    }
}

TEST(ShippedLanguageFile, ShowsEnglishAndOffersCzechAndSlovak) {
    const std::string file = ShippedFile();
    EXPECT_EQ(ReadProfileString(file, kLanguageSection, kCurrentKey.name), "English");
    const std::vector<std::string> sections = SectionNames(file);
    // The order counts as well, and a new language has to be added here.
    EXPECT_EQ(sections, (std::vector<std::string>{"Language", "English", "Česky", "Slovensky"}));
}

TEST(ShippedLanguageFile, StartsSlovakWithTheNeighboursLettersAndTheOthersWithTheCzechOnes) {
    const std::string file = ShippedFile();
    const std::pair<std::string, std::string> languages[] = {
        {"English", "czech"}, {"Česky", "czech"}, {"Slovensky", "central-european"}};
    for (const auto& [section, letters] : languages) {
        EXPECT_EQ(ReadProfileString(file, section, kLettersKey.name), letters) << section;
    }
}

TEST(ShippedLanguageFile, HasEveryKeyInEveryLanguage) {
    const std::string file = ShippedFile();
    for (const std::string& section : SectionNames(file)) {
        if (section == kLanguageSection) continue;
        std::set<std::string_view> names;
        for (const LanguageKey& key : kTextKeys) {
            EXPECT_TRUE(names.insert(key.name).second) << key.name << " twice";
            const std::optional<std::string> text = ReadProfileString(file, section, key.name);
            // This must end the test, since the next lines dereference the text.
            ASSERT_TRUE(text.has_value()) << section << ": " << key.name;
            EXPECT_FALSE(text->empty()) << section << ": " << key.name;
            // The English texts are the built-in ones, so the shipped file changes nothing.
            if (section == "English") {
                EXPECT_EQ(*text, key.built_in) << key.name;
            }
        }
    }
}

TEST(ShippedLanguageFile, GivesEachButtonOfAWindowItsOwnAccessKey) {
    // Access keys need to differ only among buttons listed together, so kAboutOKKey may share a
    // letter with the first group. A new button is checked only once it is listed here.
    const std::vector<std::vector<LanguageKey>> windows = {
        {kHolovarButKey, kAboutButKey, kExitButKey, kCheckBox1Key},
        {kAboutOKKey},
    };
    const std::string file = ShippedFile();
    for (const std::string& section : SectionNames(file)) {
        if (section == kLanguageSection) continue;
        for (const std::vector<LanguageKey>& buttons : windows) {
            std::set<std::string> keys;
            for (const LanguageKey& button : buttons) {
                // A missing caption becomes "", which has no access key, so the assertion below
                // reports it with its section and name.
                const std::string caption =
                    ReadProfileString(file, section, button.name).value_or("");
                const std::optional<std::string> key = AccessKey(caption);
                ASSERT_TRUE(key.has_value()) << section << ": " << button.name << " " << caption;
                EXPECT_TRUE(keys.insert(*key).second) << section << ": " << button.name;
            }
        }
    }
}

TEST(ShippedLanguageFile, IsInstalledBesideThePrograms) {
    // The two parts are joined without a separator, so HOLOVAR_PROGRAM_DIR has to end with one. An
    // installed file that can't be read compares unequal and fails too.
    const std::string installed = std::string(HOLOVAR_PROGRAM_DIR) + std::string(kLanguageFileName);
    EXPECT_EQ(platform::TryReadWholeFile(installed), ShippedFile());
}

}  // namespace
}  // namespace holovar
