// The same command lines through the system's own CommandLineToArgvW: the table is the
// system's, so that our splitting of them is too.
#include <gtest/gtest.h>

#include <string>

#include "platform/utf8.h"
#include "platform/win32.h"
#include "platform/win32_text.h"
#include "tests/platform/windows_command_lines.h"

// After <windows.h>, which it needs.
#include <shellapi.h>

namespace holovar::platform {
namespace {

TEST(WindowsCommandLine, TheTableIsWhatTheSystemSplits) {
    for (const test_support::CommandLineCase& row : test_support::kCommandLineCases) {
        SCOPED_TRACE(Utf8FromUtf16(row.line));
        const std::wstring line(row.line.begin(), row.line.end());
        int count = 0;
        LPWSTR* words = ::CommandLineToArgvW(line.c_str(), &count);
        ASSERT_NE(words, nullptr);
        std::vector<std::string> system;
        for (int index = 1; index < count; ++index) system.push_back(Narrow(words[index]));
        ::LocalFree(words);
        std::vector<std::string> table;
        for (const test_support::SplitArgument& argument : row.arguments) {
            table.emplace_back(argument.text);
        }
        EXPECT_EQ(system, table);
    }
}

}  // namespace
}  // namespace holovar::platform
