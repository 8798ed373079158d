// The benchmark's check of the version chosen: a line for each kind of text on which another
// version was more than 5% faster, and none otherwise.
#include "bench/slower_picks.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace holovar::bench {
namespace {

// Gives SlowerPicks made-up timings, in seconds, and compares the lines that come back. Each case
// runs alone first, then all four go in together.
TEST(SlowerPicks, NameEachKindWhereAnotherVersionWasMoreThanFivePerCentFaster) {
    const struct {
        const char* what;
        KindTimes kind;
        std::vector<std::string> lines;
    } cases[] = {
        {"the chosen one fastest",
         {"Czech UTF-8",
          "avx512vbmi2",
          0.100,
          {{"plain", 0.300}, {"avx2", 0.120}, {"avx512vbmi2", 0.101}}},
         {}},
        {"another within 5%",
         {"Czech UTF-8", "avx512vbmi2", 0.105, {{"avx2", 0.100}, {"avx512vbmi2", 0.090}}},
         {}},
        {"the chosen one's own forced row faster is noise, not another version",
         {"Windows-1250", "avx512vbmi", 0.120, {{"avx2", 0.130}, {"avx512vbmi", 0.100}}},
         {}},
        {"another more than 5% faster",
         {"decomposed UTF-8", "avx512vbmi2", 0.2102, {{"plain", 0.190}, {"avx2", 0.200}}},
         {"default is not the fastest here: decomposed UTF-8, the default avx512vbmi2 took 210.2 "
          "ms, plain 190.0 ms (1.11 ×)"}},
    };
    // In the last case 0.2102 / 0.190 is about 1.106, past the 5% and shown as 1.11; avx2 is also
    // faster than the default there, but only the fastest version is named.
    for (const auto& row : cases) {
        EXPECT_EQ(SlowerPicks({row.kind}), row.lines) << row.what;
    }
    // Each kind is judged by its own times, so the three quiet cases add no line to the one of the
    // last case.
    std::vector<KindTimes> both;
    for (const auto& row : cases) both.push_back(row.kind);
    EXPECT_EQ(SlowerPicks(both).size(), 1u) << "all four kinds at once";
}

}  // namespace
}  // namespace holovar::bench
