// The medians compared, kind by kind.
#include "bench/slower_picks.h"

#include "bench/figures.h"

namespace holovar::bench {

std::vector<std::string> SlowerPicks(const std::vector<KindTimes>& kinds) {
    std::vector<std::string> lines;
    for (const KindTimes& kind : kinds) {
        // The fastest of the others: the chosen one's own row, forced, is the same code.
        const std::pair<std::string_view, double>* fastest = nullptr;
        for (const auto& version : kind.forced) {
            if (version.first != kind.chosen &&
                (fastest == nullptr || version.second < fastest->second)) {
                fastest = &version;
            }
        }
        if (fastest == nullptr || kind.chosen_seconds <= kSlowerPickLimit * fastest->second) {
            continue;
        }
        lines.push_back(
            "default is not the fastest here: " + kind.name + ", the default " +
            std::string(kind.chosen) + " took " + Format("%.1f ms", kind.chosen_seconds * 1000) +
            ", " + std::string(fastest->first) + " " + Format("%.1f ms", fastest->second * 1000) +
            " (" + Format("%.2f", kind.chosen_seconds / fastest->second) + " ×)");
    }
    return lines;
}

}  // namespace holovar::bench
