// The figures of the benchmark's tables: medians of rounds, printed.
#pragma once

#include <algorithm>
#include <cstdio>
#include <string>
#include <vector>

namespace holovar::bench {

inline double Median(std::vector<double> values) {
    if (values.empty()) return 0;
    std::sort(values.begin(), values.end());
    const std::size_t middle = values.size() / 2;
    return values.size() % 2 == 1 ? values[middle] : (values[middle - 1] + values[middle]) / 2;
}

// `value` by a printf format of one number.
inline std::string Format(const char* format, double value) {
    char text[32];
    std::snprintf(text, sizeof text, format, value);
    return text;
}

}  // namespace holovar::bench
