// A path's folder and extension, by the rules of Windows and of POSIX.
#include "platform/path_parts.h"

#include <gtest/gtest.h>

#include <string>
#include <string_view>

#include "platform/program_file.h"

namespace holovar::platform {
namespace {

// Runs tables of path texts, without creating a file, through the functions that split paths,
// strip quotes and recognise device names. The table of parts serves two tests: one names each
// rule set, so both are checked on whichever system runs the tests, and the other checks which set
// applies by default.
struct PartsCase {
    std::string_view path;
    // Keeps its closing separator, which under Windows rules may also be a drive's colon:
    // "C:dopis" gives "C:".
    std::string_view windows_directory;
    std::string_view windows_extension;
    // Where "\" and ":" are ordinary characters of a name.
    std::string_view posix_directory;
    // Starts with the dot, and is empty without one in the last name. In C:\a.b\readme POSIX sees
    // no separator, so the extension runs from the only dot: .b\readme.
    std::string_view posix_extension;
};

const PartsCase kPartsCases[] = {
    {R"(C:\texty\dopis.txt)", R"(C:\texty\)", ".txt", "", ".txt"},
    {R"(C:\a.b\readme)", R"(C:\a.b\)", "", "", R"(.b\readme)"},
    {"C:dopis", "C:", "", "", ""},
    {"C:/texty/dopis.txt", "C:/texty/", ".txt", "C:/texty/", ".txt"},
    {"/home/a.b/readme", "/home/a.b/", "", "/home/a.b/", ""},
    {"dopis.txt", "", ".txt", "", ".txt"},
    {"", "", "", "", ""},
};

TEST(PathParts, SplitsAtTheLastSeparatorAndTheLastDotAfterItByEachSystemsRules) {
    for (const PartsCase& row : kPartsCases) {
        EXPECT_EQ(DirectoryPart(row.path, PathRules::kWindows), row.windows_directory)
            << "path " << row.path;
        EXPECT_EQ(ExtensionPart(row.path, PathRules::kWindows), row.windows_extension)
            << "path " << row.path;
        EXPECT_EQ(DirectoryPart(row.path, PathRules::kPosix), row.posix_directory)
            << "path " << row.path;
        EXPECT_EQ(ExtensionPart(row.path, PathRules::kPosix), row.posix_extension)
            << "path " << row.path;
    }
}

TEST(PathParts, WithoutRulesNamedThoseOfTheSystemItRunsOnApply) {
    // Windows names the program with "\" between its folders; POSIX only with "/".
    const PathRules running =
        ProgramFileName().find('\\') != std::string::npos ? PathRules::kWindows : PathRules::kPosix;
    for (const PartsCase& row : kPartsCases) {
        EXPECT_EQ(DirectoryPart(row.path), DirectoryPart(row.path, running)) << "path " << row.path;
        EXPECT_EQ(ExtensionPart(row.path), ExtensionPart(row.path, running)) << "path " << row.path;
    }
}

struct QuotedCase {
    std::string_view path;
    std::string_view unquoted;
};

// Both ends must have a quote, and they must be two different characters: a lone " stays. Only the
// outer pair goes, so doubled quotes leave a quoted path.
TEST(PathParts, OnePairOfEnclosingDoubleQuotesIsLeftOut) {
    const QuotedCase cases[] = {
        {R"("C:\texty\dopis.txt")", R"(C:\texty\dopis.txt)"},
        {R"(C:\texty\dopis.txt)", R"(C:\texty\dopis.txt)"},
        {R"(""C:\dopis.txt"")", R"("C:\dopis.txt")"},
        {R"("C:\dopis.txt)", R"("C:\dopis.txt)"},
        {R"(C:\dopis.txt")", R"(C:\dopis.txt")"},
        {R"(C:\"a"\dopis.txt)", R"(C:\"a"\dopis.txt)"},
        {R"("")", ""},
        {R"(")", R"(")"},
        {"", ""},
    };
    for (const QuotedCase& row : cases) {
        EXPECT_EQ(WithoutEnclosingQuotes(row.path), row.unquoted) << "path " << row.path;
    }
}

// What counts is the part before the first dot, in either case and without trailing blanks: "nul
// .txt" is NUL and "LPT1.tar.gz" is LPT1. COM and LPT need exactly one digit after them,
// superscript 1, 2 and 3 included, so "COM10.txt" is an ordinary name.
TEST(PathParts, KnowsTheNamesThatWindowsKeepsForDevices) {
    for (const std::string_view name :
         {"CON",           "con",         "PRN.txt",         "Aux.c",
          "nul.txt",       "NUL.",        "nul .txt",        "COM2.txt",
          "com9",          "LPT1.tar.gz", "lpt5 ",           "CON..txt",
          "COM0",          "lpt0.txt",    "conin$.txt",      "CONOUT$",
          "Conout$ .log",  "COM\xC2\xB9", "com\xC2\xB2.txt", "LPT\xC2\xB3",
          "lpt\xC2\xB9 .c"}) {
        EXPECT_TRUE(IsWindowsDeviceName(name)) << name;
    }
    // The superscript 4 and the small letter o are no digits to Windows.
    for (const std::string_view name :
         {"COM.txt", "COM10.txt", "LPT", "nula.txt", "xcon.txt", "CONx", "dopis2.txt", "", ".nul",
          "CONIN", "conout.txt", "COM\xE2\x81\xB4", "LPT\xC2\xBA", "COM\xC2"}) {
        // ".nul" has nothing before its first dot, and the last name breaks off inside a two-byte
        // character, which must not pass for a superscript digit.
        EXPECT_FALSE(IsWindowsDeviceName(name)) << name;
    }
}

}  // namespace
}  // namespace holovar::platform
