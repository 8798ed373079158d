// A path's folder and extension, with the separators of the system the program runs on.
#include "platform/path_parts.h"

#include <gtest/gtest.h>

#include <string_view>

namespace holovar::platform {
namespace {

struct PartsCase {
    std::string_view path;
    std::string_view directory;
    std::string_view extension;
    // Where "\" and ":" are ordinary characters, the parts are these.
    std::string_view posix_directory;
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

TEST(PathParts, SplitsAtTheLastSeparatorAndTheLastDotAfterIt) {
    const bool windows_separators = kPathSeparators.find('\\') != std::string_view::npos;
    EXPECT_EQ(windows_separators, kPathSeparators.find(':') != std::string_view::npos);
    for (const PartsCase& row : kPartsCases) {
        EXPECT_EQ(DirectoryPart(row.path), windows_separators ? row.directory : row.posix_directory)
            << "path " << row.path;
        EXPECT_EQ(ExtensionPart(row.path), windows_separators ? row.extension : row.posix_extension)
            << "path " << row.path;
    }
}

}  // namespace
}  // namespace holovar::platform
