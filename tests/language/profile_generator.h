// INI files made at random from a seed, with the lookups to try on each: mixes of sections,
// keys, blanks, quotes, comments, long lines, high bytes, odd line ends and byte-order marks.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace holovar {

// Names in UTF-8.
struct GeneratedLookup {
    std::string section;
    std::string key;
};

struct GeneratedProfile {
    std::string bytes;
    std::vector<GeneratedLookup> lookups;
};

// The same seed gives the same file on every run.
GeneratedProfile GenerateProfile(std::uint32_t seed);

}  // namespace holovar
