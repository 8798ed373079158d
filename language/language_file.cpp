// The interface texts from the language file beside the program.
#include "language/language_file.h"

#include <algorithm>
#include <optional>

#include "language/language_keys.h"
#include "language/profile_reader.h"
#include "platform/byte_file.h"

namespace holovar {

namespace {

constexpr std::string_view kCzech = "Česky";

char AsciiLower(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c + 32) : c; }

}  // namespace

std::string ReadLanguageText(std::string_view program_dir, std::string_view section,
                             std::string_view key, std::string_view built_in) {
    std::string path(program_dir);
    path += kLanguageFileName;
    const std::optional<std::string> file = platform::TryReadWholeFile(path);
    if (!file) return std::string(built_in);
    return ReadProfileString(*file, section, key).value_or(std::string(built_in));
}

std::string ReadLanguageText(std::string_view program_dir, std::string_view section,
                             const LanguageKey& key) {
    return ReadLanguageText(program_dir, section, key.name, key.built_in);
}

std::string ReadCurrentLanguage(std::string_view program_dir) {
    return ReadLanguageText(program_dir, kLanguageSection, kCurrentKey);
}

bool IsCzech(std::string_view language) {
    return std::ranges::equal(language, kCzech, {}, AsciiLower);
}

}  // namespace holovar
