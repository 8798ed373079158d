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

namespace {

template <LetterSet kLetters>
[[gnu::flatten]] UnaccentStep CountingPlain(const std::uint8_t* input, std::size_t count,
                                            std::uint8_t* output, Utf8State& state,
                                            bool more_follows, LetterCount& letters) {
    return UnaccentRest<kLetters, true>(input, count, output, state, more_follows, 0, 0, &letters);
}

}  // namespace

Utf8CountingFunction Utf8CountingUnaccent(LetterSet letters) {
    return WithLetterSet(letters, []<LetterSet kLetters>() -> Utf8CountingFunction {
        return &CountingPlain<kLetters>;
    });
}

const Utf8UnaccentVersion& ChosenUtf8UnaccentVersion(LetterSet letters) {
    return ChooseVersion(SupportedUtf8UnaccentVersions(letters), RequestedVersion());
}

}  // namespace holovar
