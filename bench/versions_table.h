// The whole run of holovar-cli with each version of the conversion's loops that this processor
// runs, forced through HOLOVAR_LOOP_VERSION, and with the version that it chooses by itself, on
// each kind of text, against dd in the same rounds; and the check that the version it chooses is
// not slower than another.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "bench/slower_picks.h"

namespace holovar::bench {

struct TextKind {
    std::string name;
    std::string file;
    std::string reference;             // what every copy of it must hold
    std::vector<std::string> options;  // holovar-cli's, before the file
    // The versions of its loop that this processor runs, the plain loop first, and the one
    // that the program chooses by itself.
    std::vector<std::string_view> versions;
    std::string_view chosen;
};

struct VersionsReport {
    std::string table;  // Markdown
    std::vector<std::string> slower_picks;
    bool all_right = true;  // every copy as its reference, every program succeeded
};

// Runs `rounds` interleaved rounds of every kind's rows: dd, holovar-cli as it chooses, and
// holovar-cli with each version forced.
VersionsReport MeasureVersions(const std::string& holovar_cli, const std::vector<TextKind>& kinds,
                               int rounds);

}  // namespace holovar::bench
