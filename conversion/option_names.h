// How the command line matches the names of encodings and letter sets: as iconv and ICU match
// theirs, without regard to case or to the dashes and underscores between a name's parts.
#pragma once

#include <cstddef>
#include <string_view>

namespace holovar {

// True when `given` is `name` once the case of A to Z and every "-" and "_" are set aside:
// UTF8, utf_8 and Utf-8 all name utf-8, and ISO8859-2 and iso_8859-2 name iso-8859-2.
constexpr bool NamesMatch(std::string_view given, std::string_view name) {
    const auto lower = [](char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c + 32) : c; };
    const auto skip_separators = [](std::string_view text, std::size_t& at) {
        while (at < text.size() && (text[at] == '-' || text[at] == '_')) ++at;
    };
    std::size_t in_given = 0;
    std::size_t in_name = 0;
    for (;;) {
        skip_separators(given, in_given);
        skip_separators(name, in_name);
        if (in_given == given.size() || in_name == name.size()) {
            return in_given == given.size() && in_name == name.size();
        }
        if (lower(given[in_given++]) != lower(name[in_name++])) return false;
    }
}

}  // namespace holovar
