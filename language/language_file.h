// The interface texts from language.ini beside the program, with the built-in English texts
// standing in for whatever the file does not give.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "language/language_keys.h"

namespace holovar {

inline constexpr std::string_view kLanguageFileName = "language.ini";

// The section of the Czech texts.
inline constexpr std::string_view kCzechLanguage = "Česky";

// The value of `key` in `section` of the language file in `program_dir` (a folder with its
// trailing separator), as UTF-8, or `built_in` when the file, the section or the key is missing or
// the file cannot be read. The file is read afresh each time.
std::string ReadLanguageText(std::string_view program_dir, std::string_view section,
                             std::string_view key, std::string_view built_in);

// The text of `key` in `section`, or the key's built-in text.
std::string ReadLanguageText(std::string_view program_dir, std::string_view section,
                             const LanguageKey& key);

// The name of the section that holds the texts: the language file's Language/Current,
// "English" when it has none.
std::string ReadCurrentLanguage(std::string_view program_dir);

// The language file in `program_dir` read once, for a front end that asks for all its texts at
// once; the texts are those that the functions above give at the time of the reading.
class LanguageFile {
  public:
    // No file: every text is the built-in one.
    LanguageFile() = default;
    explicit LanguageFile(std::string_view program_dir);

    std::string Text(std::string_view section, std::string_view key,
                     std::string_view built_in) const;
    std::string Text(std::string_view section, const LanguageKey& key) const;
    std::string CurrentLanguage() const;

  private:
    std::optional<std::u16string> text_;  // nothing when the file cannot be read
};

// True when `language` is "Česky" once A to Z are lowered; no other letter is lowered, so
// "ČESKY" is Czech and "česky" is not.
bool IsCzech(std::string_view language);

}  // namespace holovar
