// The paths that the file calls get: absolute, with the long-path prefix, and meaning what the
// path meant without it.
#include "platform/long_path_win32.h"

#include <gtest/gtest.h>

#include <string>

#include "platform/byte_file.h"
#include "platform/io_error.h"
#include "platform/win32.h"
#include "platform/win32_text.h"

namespace holovar::platform {
namespace {

// Checks the wide path that WideFilePath makes of a UTF-8 one, first row by row and then for paths
// longer than the usual limits. Rows with a relative path build their expected value from the
// folder the test runs in, so they hold wherever it is started. The last test goes on to the file
// calls, which must report a path that is too long as a system error.
struct LongPathCase {
    std::string path;
    std::wstring widened;
};

// The current folder, without a trailing separator.
std::wstring CurrentFolder() {
    std::wstring folder(::GetCurrentDirectoryW(0, nullptr), L'\0');
    // The first call counts the terminating null and this one does not, so the resize cuts it off:
    // for C:\texty, 9 and then 8.
    folder.resize(::GetCurrentDirectoryW(static_cast<DWORD>(folder.size()), folder.data()));
    // Only the root of a drive ends with a separator. Without this, the expected paths would have
    // two in a row.
    if (folder.ends_with(L'\\')) folder.pop_back();
    return folder;
}

TEST(LongPath, MakesThePathAbsoluteAsWindowsDoesAndPrefixesIt) {
    const std::wstring here = CurrentFolder();
    // At the root of a drive no separator is left to find, and the whole of "C:" is kept, just as
    // ".." at the root stays there.
    const std::wstring parent = here.substr(0, here.find_last_of(L'\\'));
    // A final dot and space are dropped, as Windows does. A path that already has a prefix is
    // passed on untouched, its ".." included, and an empty one stays empty.
    const LongPathCase cases[] = {
        {R"(C:\texty\dopis.txt)", LR"(\\?\C:\texty\dopis.txt)"},
        {R"(C:/texty/./stare/../dopis.txt)", LR"(\\?\C:\texty\dopis.txt)"},
        {"C:\\texty\\dopis.txt. ", LR"(\\?\C:\texty\dopis.txt)"},
        {R"(C:\texty\Čeština\dopis.txt)", LR"(\\?\C:\texty\)" + Wide("Čeština") + L"\\dopis.txt"},
        {R"(\\server\sdileni\dopis.txt)", LR"(\\?\UNC\server\sdileni\dopis.txt)"},
        {R"(//server/sdileni/dopis.txt)", LR"(\\?\UNC\server\sdileni\dopis.txt)"},
        {R"(\\?\C:\texty\..\dopis.txt)", LR"(\\?\C:\texty\..\dopis.txt)"},
        {R"(\\.\NUL)", LR"(\\.\NUL)"},
        {"dopis.txt", LR"(\\?\)" + here + L"\\dopis.txt"},
        {R"(.\texty\dopis.txt)", LR"(\\?\)" + here + L"\\texty\\dopis.txt"},
        {R"(..\dopis.txt)", LR"(\\?\)" + parent + L"\\dopis.txt"},
        {"", L""},
    };
    for (const LongPathCase& row : cases) {
        EXPECT_EQ(Narrow(WideFilePath(row.path)), Narrow(row.widened)) << "path " << row.path;
    }
}

TEST(LongPath, APathLongerThanMaxPathKeepsItsLength) {
    std::string path = R"(C:\)";
    for (int level = 0; level < 10; ++level) path += std::string(100, 'd') + "\\";
    path += "dopis.txt";
    // The path has 3 + 10 * 101 + 9 = 1022 characters, well past the 260 of MAX_PATH.
    EXPECT_EQ(Narrow(WideFilePath(path)), R"(\\?\)" + path);
}

TEST(LongPath, APathLongerThanTheSystemHoldsFailsWithTheSystemsError) {
    // Past the 32767 characters of the longest path that Windows holds.
    std::string path = R"(C:\)";
    while (path.size() < 40000) path += std::string(200, 'd') + "\\";
    path += "dopis.txt";
    // The query answers false for such a path, while opening it throws.
    EXPECT_FALSE(IsExistingFile(path));
    try {
        ByteReader reader(path);
        ADD_FAILURE() << "the path was opened";
    } catch (const IoError& error) {
        EXPECT_NE(error.SystemCode(), 0u);
        EXPECT_EQ(error.what(), IoErrorText(error.SystemCode()));
    }
}

}  // namespace
}  // namespace holovar::platform
