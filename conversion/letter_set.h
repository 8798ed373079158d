// The letter sets a copy can make plain, and the names the command line knows them by.
#pragma once

#include <array>
#include <cstddef>
#include <optional>
#include <string_view>

#include "conversion/option_names.h"

namespace holovar {

enum class LetterSet {
    kCzech,            // the 30 accented Czech letters
    kCentralEuropean,  // every letter with a mark that Windows-1250 holds: 80, the 30 among them
};

inline constexpr std::size_t kLetterSetCount = 2;

struct LetterSetName {
    LetterSet letters;
    std::string_view name;
};

inline constexpr std::array<LetterSetName, kLetterSetCount> kLetterSetNames = {{
    {LetterSet::kCzech, "czech"},
    {LetterSet::kCentralEuropean, "central-european"},
}};

// The letter set of a name as the command line takes it (see NamesMatch), if there is one.
constexpr std::optional<LetterSet> LetterSetNamed(std::string_view name) {
    for (const LetterSetName& entry : kLetterSetNames) {
        if (NamesMatch(name, entry.name)) return entry.letters;
    }
    return std::nullopt;
}

constexpr std::string_view NameOf(LetterSet letters) {
    for (const LetterSetName& entry : kLetterSetNames) {
        if (entry.letters == letters) return entry.name;
    }
    return {};
}

}  // namespace holovar
