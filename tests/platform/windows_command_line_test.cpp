// Windows command lines split as the system splits them, on every system.
#include "platform/windows_command_line.h"

#include <gtest/gtest.h>

#include <string>

#include "platform/utf8.h"
#include "tests/platform/windows_command_lines.h"

namespace holovar::platform {
namespace {

// The expected texts are UTF-8 without the program's name, so the first argument split off is the
// first word after it. CommandLineToArgvW gives only the words, so has_wildcards rests on the
// table alone.
TEST(WindowsCommandLine, SplitsAsCommandLineToArgvWAndFindsTheWildcardsOutsideQuotes) {
    for (const test_support::CommandLineCase& row : test_support::kCommandLineCases) {
        const std::vector<CommandLineArgument> split = SplitWindowsCommandLine(row.line);
        SCOPED_TRACE(Utf8FromUtf16(row.line));
        // An assertion, since the loop below indexes both lists by the same number.
        ASSERT_EQ(split.size(), row.arguments.size());
        for (std::size_t index = 0; index < split.size(); ++index) {
            EXPECT_EQ(split[index].text, row.arguments[index].text) << index;
            EXPECT_EQ(split[index].has_wildcards, row.arguments[index].has_wildcards) << index;
        }
    }
}

TEST(WindowsCommandLine, KeepsAnUnpairedSurrogateOfTheLine) {
    const std::vector<CommandLineArgument> split =
        SplitWindowsCommandLine(u"prog zlomek\xDC01.txt");
    // The lone unit 0xDC01 comes out in its three-byte WTF-8 form, ED B0 81, not as U+FFFD.
    ASSERT_EQ(split.size(), 1u);
    EXPECT_EQ(split[0].text, "zlomek\xED\xB0\x81.txt");
}

}  // namespace
}  // namespace holovar::platform
