// The letter tables applied to whole buffers: the versions this processor runs, found once.
#include "conversion/unaccent_bytes.h"

#include <array>
#include <vector>

#include "conversion/unaccent_bytes_versions.h"

namespace holovar {

// The first call, for whichever table, builds the lists of all four and keeps them until the
// program ends, so the spans and references handed out stay valid between calls.
std::span<const UnaccentBytesVersion> SupportedUnaccentBytesVersions(CodePage page,
                                                                     LetterSet letters) {
    // Indexed by the enumerators' values, so the order here must follow theirs: ISO-8859-2 with
    // the Czech letters is versions[1][0].
    static const std::array<std::array<std::vector<UnaccentBytesVersion>, kLetterSetCount>, 2>
        versions = {{
            {FindUnaccentBytesVersions(CodePage::kWindows1250, LetterSet::kCzech),
             FindUnaccentBytesVersions(CodePage::kWindows1250, LetterSet::kCentralEuropean)},
            {FindUnaccentBytesVersions(CodePage::kIso88592, LetterSet::kCzech),
             FindUnaccentBytesVersions(CodePage::kIso88592, LetterSet::kCentralEuropean)},
        }};
    return versions[static_cast<std::size_t>(page)][static_cast<std::size_t>(letters)];
}

const UnaccentBytesVersion& ChosenUnaccentBytesVersion(CodePage page, LetterSet letters) {
    // The list is never empty, as the plain loop goes in without a processor check.
    return SupportedUnaccentBytesVersions(page, letters).back();
}

}  // namespace holovar
