// UTF-8 made plain: the versions this processor runs, found once for each letter set.
#include "conversion/utf8_unaccent.h"

#include <array>
#include <vector>

#include "conversion/utf8_unaccent_versions.h"
#include "conversion/version_choice.h"

namespace holovar {

std::span<const Utf8UnaccentVersion> SupportedUtf8UnaccentVersions(LetterSet letters) {
    static const std::array<std::vector<Utf8UnaccentVersion>, kLetterSetCount> versions =
        ByLetterSet(FindUtf8UnaccentVersions);
    return versions[static_cast<std::size_t>(letters)];
}

std::uint64_t Utf8LettersChanged(LetterSet letters, const std::uint8_t* input, UnaccentStep step) {
    // A letter's lead is no continuation, which a pair before it could take: every lead and
    // continuation that are a letter of the set were read as that letter.
    std::uint64_t precomposed = 0;
    for (std::size_t place = 0; place + 1 < step.read; ++place) {
        const std::uint8_t lead = input[place];
        const std::uint8_t next = input[place + 1];
        if (lead < 0xC3 || lead > 0xC5 || (next & 0xC0) != 0x80) continue;
        if (PlainLetterOf(letters, (char32_t{lead} & 0x1F) << 6 | (char32_t{next} & 0x3F)) != 0) {
            ++precomposed;
        }
        ++place;
    }
    // The other bytes that the copy lacks are the marks that went, two each.
    return precomposed + (step.read - step.written - precomposed) / 2;
}

const Utf8UnaccentVersion& ChosenUtf8UnaccentVersion(LetterSet letters) {
    return ChooseVersion(SupportedUtf8UnaccentVersions(letters), RequestedVersion());
}

}  // namespace holovar
