// The version lists for processors without vector versions here: each has its plain loop alone.
#include <vector>

#include "conversion/unaccent_bytes_versions.h"
#include "conversion/utf8_unaccent_versions.h"

namespace holovar {

std::vector<UnaccentBytesVersion> FindUnaccentBytesVersions() {
    return {{"plain", &UnaccentBytesPlain}};
}

std::vector<Utf8UnaccentVersion> FindUtf8UnaccentVersions() {
    return {{"plain", &Utf8UnaccentPlain}};
}

}  // namespace holovar
