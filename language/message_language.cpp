// The section of a locale's language.
#include "language/message_language.h"

#include "language/language_file.h"
#include "language/language_keys.h"

namespace holovar {

std::string MessageLanguage(std::optional<std::string_view> locale, std::string_view current) {
    // The name is then cut at its first "_", "." or "@": "cs_CZ.UTF-8" gives "cs", and a name with
    // none of them stays whole.
    if (!locale) return std::string(current);
    // language[_territory][.codeset][@modifier]
    const std::string_view language = locale->substr(0, locale->find_first_of("_.@"));
    // These comparisons are exact and mind case, so "CS" or "csb" falls through to `current`.
    if (language == "cs") return std::string(kCzechLanguage);
    if (language == "sk") return std::string(kSlovakLanguage);
    if (language == "C" || language == "POSIX" || language == "en") {
        return std::string(kCurrentKey.built_in);  // English, the built-in texts' section
    }
    return std::string(current);
}

}  // namespace holovar
