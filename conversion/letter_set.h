// The letter sets a copy can make plain, one entry each: its name and its letters, from which
// the byte tables, the UTF-8 and UTF-16 lookups, their loops' versions and the names that the
// command line and the language file take all follow.
#pragma once

#include <array>
#include <cstddef>
#include <optional>
#include <string_view>
#include <utility>

#include "conversion/option_names.h"

namespace holovar {

enum class LetterSet {
    kCzech,
    kCentralEuropean,
};

struct LetterSetEntry {
    LetterSet letters;
    // As --letters and the language file's Letters key name it.
    std::string_view name;
    // Its accented letters; letter_code_points.h holds each one's plain letter and mark.
    std::u16string_view members;
};

// A set is added with an entry here (and a value above), and its letters' code points there.
inline constexpr std::array kLetterSets = {
    LetterSetEntry{LetterSet::kCzech, "czech", u"ÁČĎÉĚÍŇÓŘŠŤÚŮÝŽáčďéěíňóřšťúůýž"},
    // Every letter with a mark that Windows-1250 holds: the Czech ones, and those of the Slovak,
    // Polish and Hungarian names in Czech text.
    LetterSetEntry{LetterSet::kCentralEuropean, "central-european",
                   u"ÁÂÄÇÉËÍÎÓÔÖÚÜÝáâäçéëíîóôöúüý"
                   u"ĂăĄąĆćČčĎďĐđĘęĚěĹĺĽľŁł"
                   u"ŃńŇňŐőŔŕŘřŚśŞşŠšŢţŤťŮůŰűŹźŻżŽž"},
};

inline constexpr std::size_t kLetterSetCount = kLetterSets.size();

namespace detail {
constexpr bool EntriesInTheOrderOfTheirValues() {
    for (std::size_t index = 0; index < kLetterSetCount; ++index) {
        if (kLetterSets[index].letters != static_cast<LetterSet>(index)) return false;
    }
    return true;
}
static_assert(EntriesInTheOrderOfTheirValues());
}  // namespace detail

constexpr const LetterSetEntry& EntryOf(LetterSet letters) {
    return kLetterSets[static_cast<std::size_t>(letters)];
}

// Whether `code_point` is one of the set's accented letters.
constexpr bool HoldsLetter(LetterSet letters, char32_t code_point) {
    return code_point < 0x10000 &&
           EntryOf(letters).members.find(static_cast<char16_t>(code_point)) !=
               std::u16string_view::npos;
}

// `make(letters)` for every set, in the order of their values: a table by letter set.
template <class Make>
constexpr auto ByLetterSet(Make make) {
    return [&]<std::size_t... kIndex>(std::index_sequence<kIndex...>) {
        return std::array{make(static_cast<LetterSet>(kIndex))...};
    }
    (std::make_index_sequence<kLetterSetCount>());
}

// `make.template operator()<kLetters>()` for `letters`: a template for each set, chosen at run
// time.
template <class Make>
auto WithLetterSet(LetterSet letters, Make make) {
    return [&]<std::size_t... kIndex>(std::index_sequence<kIndex...>) {
        using Made = decltype(make.template operator()<LetterSet{}>());
        constexpr std::array<Made (*)(Make&), kLetterSetCount> kMakers = {[](Make& maker) {
            return maker.template operator()<static_cast<LetterSet>(kIndex)>();
        }...};
        return kMakers[static_cast<std::size_t>(letters)](make);
    }
    (std::make_index_sequence<kLetterSetCount>());
}

// The letter set of a name as the command line takes it (see NamesMatch), if there is one.
constexpr std::optional<LetterSet> LetterSetNamed(std::string_view name) {
    for (const LetterSetEntry& entry : kLetterSets) {
        if (NamesMatch(name, entry.name)) return entry.letters;
    }
    return std::nullopt;
}

constexpr std::string_view NameOf(LetterSet letters) { return EntryOf(letters).name; }

}  // namespace holovar
