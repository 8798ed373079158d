// Our profile-string reader. The file is read as UTF-16 text, so that files of every encoding
// compare and cut their names and values as Windows does; the value found is given as UTF-8.
#include "language/profile_reader.h"

#include <algorithm>
#include <optional>
#include <string>

#include "language/profile_text.h"
#include "platform/utf8.h"

namespace holovar {

namespace {

using Text = std::u16string_view;

// Ctrl+Z counts as a blank: old editors ended text files with it.
bool IsBlank(char16_t c) {
    return c == u' ' || c == u'\t' || c == u'\v' || c == u'\f' || c == 0x1A;
}

bool IsLineEnd(char16_t c) { return c == u'\n' || c == u'\r'; }

Text Trimmed(Text text) {
    while (!text.empty() && IsBlank(text.front())) text.remove_prefix(1);
    while (!text.empty() && IsBlank(text.back())) text.remove_suffix(1);
    return text;
}

// A NUL ends a name or a value, but not a line.
Text UpToNul(Text text) { return text.substr(0, text.find(u'\0')); }

// Only A to Z have a case here: the platform's reader leaves every other letter as it is,
// so "[ČESKY]" is found as "Česky" but not as "česky".
char16_t AsciiLower(char16_t c) {
    return c >= u'A' && c <= u'Z' ? static_cast<char16_t>(c + 32) : c;
}

bool SameName(Text written, Text wanted) {
    return std::ranges::equal(UpToNul(Trimmed(written)), wanted, {}, AsciiLower, AsciiLower);
}

// The name of a section header line ("[name]", up to the line's last "]"); nothing for
// other lines.
std::optional<Text> SectionName(Text line) {
    if (line.front() != u'[') return std::nullopt;
    const std::size_t close = line.rfind(u']');
    if (close == Text::npos) return std::nullopt;
    return line.substr(1, close - 1);
}

// One pair of enclosing quotes of the same kind, double or single, is dropped.
Text Unquoted(Text value) {
    if (value.size() >= 2 && (value.front() == u'"' || value.front() == u'\'') &&
        value.back() == value.front()) {
        return value.substr(1, value.size() - 2);
    }
    return value;
}

// The quotes go before the cut: a quoted value of 2047 characters keeps them all, where the
// platform's own reader loses the last one with the closing quote. The cut counts the file's
// characters (its bytes, in Windows-1250), not the bytes of the UTF-8 that is returned.
std::string ValueText(Text written) {
    const Text value = Unquoted(UpToNul(Trimmed(written)));
    return platform::Utf8FromUtf16(value.substr(0, kProfileValueLimit));
}

}  // namespace

std::optional<std::string> ReadProfileString(std::string_view file_bytes, std::string_view section,
                                             std::string_view key) {
    return ReadProfileString(ProfileTextFromBytes(file_bytes), section, key);
}

std::optional<std::string> ReadProfileString(std::u16string_view text, std::string_view section,
                                             std::string_view key) {
    const std::u16string section_name = platform::Utf16FromUtf8(section);
    const std::u16string key_name = platform::Utf16FromUtf8(key);
    const Text wanted_section = Trimmed(section_name);
    const Text wanted_key = Trimmed(key_name);

    bool in_section = wanted_section.empty();
    for (auto line_start = text.begin(); line_start != text.end();) {
        const auto line_end = std::find_if(line_start, text.end(), IsLineEnd);
        const Text line = Trimmed(Text(line_start, line_end));
        line_start = line_end == text.end() ? line_end : line_end + 1;
        if (line.empty()) continue;

        if (const std::optional<Text> name = SectionName(line)) {
            // Only the first section of a name is read; a second one of that name is not.
            if (in_section) return std::nullopt;
            in_section = SameName(*name, wanted_section);
            continue;
        }
        if (!in_section) continue;
        const std::size_t equals = line.find(u'=');
        if (!SameName(line.substr(0, equals), wanted_key)) continue;
        // The first line of a key decides, even one without "=" and so without a value.
        if (equals == Text::npos) return std::nullopt;
        return ValueText(line.substr(equals + 1));
    }
    return std::nullopt;
}

}  // namespace holovar
