// The language of a command-line program's texts: on POSIX the locale's, as every program there
// follows it, else the language file's own choice.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace holovar {

inline constexpr std::string_view kSlovakLanguage = "Slovensky";

// The section whose texts are shown, for `locale`, the locale named for messages (the first of
// LC_ALL, LC_MESSAGES and LANG that is set and not empty), and `current`, the language file's
// Current. A Czech locale (cs, cs_CZ.UTF-8) gives Česky, a Slovak one Slovensky, and C, POSIX
// and English ones English, as the locale asks for untranslated texts there. No locale, or one
// of another language, leaves the choice to the file: `current`.
std::string MessageLanguage(std::optional<std::string_view> locale, std::string_view current);

}  // namespace holovar
