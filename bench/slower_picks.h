// The check of the benchmark that the version of the loops that the programs choose by
// themselves is not slower than another version on the same kind of text.
#pragma once

#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace holovar::bench {

// What one kind's rows took, medians in seconds.
struct KindTimes {
    std::string name;
    std::string_view chosen;
    double chosen_seconds = 0;
    std::vector<std::pair<std::string_view, double>> forced;  // each version, forced
};

// How much slower than another version the one chosen may be before the check says so.
inline constexpr double kSlowerPickLimit = 1.05;

// For each kind of text on which the version chosen by itself took more than kSlowerPickLimit
// times what the fastest other version took, a line that names that one, beginning "default is
// not the fastest here".
std::vector<std::string> SlowerPicks(const std::vector<KindTimes>& kinds);

}  // namespace holovar::bench
