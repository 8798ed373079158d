// The texts of holovar-cli from the language file, and its errors' texts.
#include "app/cli_texts.h"

#include <cstdint>
#include <utility>

#include "app/cli_keys.h"
#include "app/shown_name.h"
#include "language/message_language.h"
#include "platform/message_locale.h"

namespace holovar {

CliTexts::CliTexts(LanguageFile file, std::optional<std::string_view> locale)
    : file_(std::move(file)), section_(MessageLanguage(locale, file_.CurrentLanguage())) {}

std::string CliTexts::Text(const LanguageKey& key) const { return file_.Text(section_, key); }

std::string CliTexts::ErrorText(const platform::IoError& error) const {
    const std::string_view text = error.what();
    for (const LanguageKey& key : kOwnErrorKeys) {
        if (text == key.built_in) return Text(key);
        // A text that names a file: {} in it stands for the name, shown safely.
        const std::size_t name_at = key.built_in.find("{}");
        if (name_at == std::string_view::npos) continue;
        const std::string_view before = key.built_in.substr(0, name_at);
        const std::string_view after = key.built_in.substr(name_at + 2);
        if (text.size() > before.size() + after.size() && text.starts_with(before) &&
            text.ends_with(after)) {
            std::string translated = Text(key);
            const std::size_t at = translated.find("{}");
            const std::string_view name =
                text.substr(before.size(), text.size() - before.size() - after.size());
            if (at != std::string::npos) translated.replace(at, 2, ShownName(name));
            return translated;
        }
    }
    // The system's words, asked for again in the user's locale: it is taken only now, when a
    // run has an error to show, so that the runs that have none do not pay for it.
    const std::uint32_t code = error.SystemCode();
    if (code == 0 || text != platform::IoErrorText(code)) return std::string(text);
    platform::FollowMessageLocale();
    return platform::IoErrorText(code);
}

}  // namespace holovar
