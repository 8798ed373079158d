// The letter tables applied to whole buffers: the versions this processor runs, found once.
#include "conversion/unaccent_bytes.h"

#include <array>
#include <vector>

#include "conversion/unaccent_bytes_versions.h"
#include "conversion/version_choice.h"

namespace holovar {

// Finds the loops for both code pages and each letter set on the first call, and keeps them in a
// function's static, which C++ initializes once even when threads race to it. The spans given out
// point into its vectors, which are not changed afterwards.
std::span<const UnaccentBytesVersion> SupportedUnaccentBytesVersions(CodePage page,
                                                                     LetterSet letters) {
    // The outer entries follow the order of CodePage, whose value is the index below.
    static const std::array<std::array<std::vector<UnaccentBytesVersion>, kLetterSetCount>, 2>
        versions = {
            ByLetterSet([](LetterSet set) {
                return FindUnaccentBytesVersions(CodePage::kWindows1250, set);
            }),
            ByLetterSet(
                [](LetterSet set) { return FindUnaccentBytesVersions(CodePage::kIso88592, set); }),
        };
    return versions[static_cast<std::size_t>(page)][static_cast<std::size_t>(letters)];
}

const UnaccentBytesVersion& ChosenUnaccentBytesVersion(CodePage page, LetterSet letters) {
    return ChooseVersion(SupportedUnaccentBytesVersions(page, letters), RequestedVersion());
}

}  // namespace holovar
