// holovar-cli's texts in the user's language: the section of the language file that the locale
// or the file itself names, with the built-in English texts for whatever it lacks.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "language/language_file.h"
#include "language/language_keys.h"
#include "platform/io_error.h"

namespace holovar {

class CliTexts {
  public:
    // The texts of `file` for `locale`, the locale named for messages (see MessageLanguage).
    CliTexts(LanguageFile file, std::optional<std::string_view> locale);

    std::string Text(const LanguageKey& key) const;

    // The text of `error` that the user reads: one of the program's own texts in the user's
    // language, the system's own words in the user's locale.
    std::string ErrorText(const platform::IoError& error) const;

  private:
    LanguageFile file_;
    std::string section_;
};

}  // namespace holovar
