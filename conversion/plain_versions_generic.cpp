// The version lists for processors without vector versions here: each has its plain loop alone.
#include <vector>

#include "conversion/unaccent_bytes_versions.h"
#include "conversion/utf8_unaccent_versions.h"

namespace holovar {

std::vector<UnaccentBytesVersion> FindUnaccentBytesVersions(CodePage page, LetterSet letters) {
    return WithTable(page, letters, []<CodePage kPage, LetterSet kLetters>() {
        return std::vector<UnaccentBytesVersion>{{"plain", &UnaccentBytesPlain<kPage, kLetters>}};
    });
}

std::vector<Utf8UnaccentVersion> FindUtf8UnaccentVersions(LetterSet letters) {
    return WithLetterSet(letters, []<LetterSet kLetters>() {
        return std::vector<Utf8UnaccentVersion>{{"plain", &Utf8UnaccentPlain<kLetters>}};
    });
}

}  // namespace holovar
