// What every version of the buffer loop over a letter table shares: the plain loop, which the
// vector versions end with, and the list of the versions, which the source for each kind of
// processor gives.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include "conversion/unaccent_bytes.h"

namespace holovar {

template <CodePage kPage, LetterSet kLetters>
void UnaccentBytesPlain(const std::uint8_t* input, std::size_t count, std::uint8_t* output) {
    constexpr const ByteTable& table = UnaccentTable(kPage, kLetters);
    for (std::size_t i = 0; i < count; ++i) output[i] = table[input[i]];
}

// `make.template operator()<kPage, kLetters>()` for the table of `page` and `letters`: a
// template for each table, chosen at run time.
template <class Make>
auto WithTable(CodePage page, LetterSet letters, Make make) {
    return WithLetterSet(letters, [&]<LetterSet kLetters>() {
        return page == CodePage::kWindows1250
                   ? make.template operator()<CodePage::kWindows1250, kLetters>()
                   : make.template operator()<CodePage::kIso88592, kLetters>();
    });
}

// The versions this processor can run for a table, the plain loop first and the fastest last.
std::vector<UnaccentBytesVersion> FindUnaccentBytesVersions(CodePage page, LetterSet letters);

}  // namespace holovar
