// Hand-written INI files, one for each rule of the profile-string reader, with the answer
// expected for each lookup.
#pragma once

#include <optional>
#include <string>
#include <vector>

namespace holovar {

// Names and values in UTF-8.
struct ProfileLookup {
    std::string section;
    std::string key;
    std::optional<std::string> expected;  // nothing: no value found
};

struct ProfileFixture {
    std::string name;
    std::string bytes;
    std::vector<ProfileLookup> lookups;
};

const std::vector<ProfileFixture>& ProfileFixtures();

// `size` letters a, b, c... over and over, so that a text cut in the wrong place shows it.
std::string LongText(std::size_t size);

}  // namespace holovar
