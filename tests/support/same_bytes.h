// An assertion for texts too long to print whole, such as a copy of megabytes: on a difference
// it shows the lengths and the bytes about the first place where they differ, escaped.
// EXPECT_PRED_FORMAT2(test_support::SameBytes, copy, expected);
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <cstddef>
#include <cstdio>
#include <optional>
#include <string>
#include <string_view>

namespace holovar::test_support {

// `bytes` from `from`, at most 16 of them, as a C string's escapes show them.
inline std::string EscapedBytesAt(std::string_view bytes, std::size_t from) {
    std::string shown = "\"";
    for (const char c : bytes.substr(std::min(from, bytes.size()), 16)) {
        const auto byte = static_cast<unsigned char>(c);
        if (byte >= 0x20 && byte < 0x7F && c != '"' && c != '\\') {
            shown += c;
        } else {
            char escape[5];
            std::snprintf(escape, sizeof escape, "\\x%02X", byte);
            shown += escape;
        }
    }
    return shown + "\"";
}

// Nothing, as a file that is not there, is unlike any bytes.
inline testing::AssertionResult SameBytes(const char* actual_expression,
                                          const char* expected_expression,
                                          std::optional<std::string_view> actual,
                                          std::optional<std::string_view> expected) {
    if (actual == expected) return testing::AssertionSuccess();
    testing::AssertionResult failure = testing::AssertionFailure();
    failure << actual_expression << " and " << expected_expression << " differ: ";
    if (!actual || !expected) {
        return failure << (actual ? expected_expression : actual_expression) << " is nothing";
    }
    const auto differs =
        std::mismatch(actual->begin(), actual->end(), expected->begin(), expected->end()).first;
    const auto at = static_cast<std::size_t>(differs - actual->begin());
    return failure << "the first difference at byte " << at << " (of " << actual->size() << " and "
                   << expected->size() << "): " << EscapedBytesAt(*actual, at) << " where "
                   << EscapedBytesAt(*expected, at);
}

}  // namespace holovar::test_support
