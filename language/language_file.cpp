// The interface texts from the language file beside the program.
#include "language/language_file.h"

#include <algorithm>

#include "language/language_keys.h"
#include "language/profile_reader.h"
#include "language/profile_text.h"
#include "platform/byte_file.h"

namespace holovar {

namespace {

// The bytes of a multi-byte UTF-8 letter lie outside A to Z and pass unchanged, so "S" becomes "s"
// but "Č" stays as it is.
char AsciiLower(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c + 32) : c; }

}  // namespace

std::string ReadLanguageText(std::string_view program_dir, std::string_view section,
                             std::string_view key, std::string_view built_in) {
    // A temporary LanguageFile reads the whole file for this one value, so a change on the disk
    // shows at the next call.
    return LanguageFile(program_dir).Text(section, key, built_in);
}

std::string ReadLanguageText(std::string_view program_dir, std::string_view section,
                             const LanguageKey& key) {
    return LanguageFile(program_dir).Text(section, key);
}

std::string ReadCurrentLanguage(std::string_view program_dir) {
    return LanguageFile(program_dir).CurrentLanguage();
}

LanguageFile::LanguageFile(std::string_view program_dir) {
    std::string path(program_dir);
    // Nothing is put between the two, so a folder given without its trailing separator would name
    // another file.
    path += kLanguageFileName;
    // Its text once, for every value asked for.
    if (const std::optional<std::string> bytes = platform::TryReadWholeFile(path)) {
        text_ = ProfileTextFromBytes(*bytes);
    }
}

std::string LanguageFile::Text(std::string_view section, std::string_view key,
                               std::string_view built_in) const {
    if (!text_) return std::string(built_in);
    // Only a missing key falls back: a line "Label1=" gives an empty text, not the built-in one.
    return ReadProfileString(*text_, section, key).value_or(std::string(built_in));
}

std::string LanguageFile::Text(std::string_view section, const LanguageKey& key) const {
    return Text(section, key.name, key.built_in);
}

std::string LanguageFile::CurrentLanguage() const { return Text(kLanguageSection, kCurrentKey); }

bool IsCzech(std::string_view language) {
    // Only `language` is lowered, so kCzechLanguage must itself hold no letter from A to Z, or
    // nothing would match.
    return std::ranges::equal(language, kCzechLanguage, {}, AsciiLower);
}

}  // namespace holovar
