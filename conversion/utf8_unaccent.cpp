// UTF-8 made plain: the versions this processor runs, found once for each letter set.
#include "conversion/utf8_unaccent.h"

#include <array>
#include <vector>

#include "conversion/utf8_unaccent_versions.h"

namespace holovar {

std::span<const Utf8UnaccentVersion> SupportedUtf8UnaccentVersions(LetterSet letters) {
    static const std::array<std::vector<Utf8UnaccentVersion>, kLetterSetCount> versions = {
        FindUtf8UnaccentVersions(LetterSet::kCzech),
        FindUtf8UnaccentVersions(LetterSet::kCentralEuropean)};
    return versions[static_cast<std::size_t>(letters)];
}

const Utf8UnaccentVersion& ChosenUtf8UnaccentVersion(LetterSet letters) {
    return SupportedUtf8UnaccentVersions(letters).back();
}

}  // namespace holovar
