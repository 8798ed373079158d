// Command-line arguments on Windows, from the UTF-16 command line rather than the ANSI argv,
// which would lose characters outside the system's code page; and the file names that their
// wildcards match, which a Windows program finds itself.
#include <algorithm>
#include <string>

#include "platform/command_line.h"
#include "platform/path_parts.h"
#include "platform/win32.h"
#include "platform/win32_text.h"
#include "platform/windows_command_line.h"

namespace holovar::platform {

namespace {

class FindHandle {
  public:
    explicit FindHandle(HANDLE handle) : handle_(handle) {}
    ~FindHandle() {
        if (handle_ != INVALID_HANDLE_VALUE) ::FindClose(handle_);
    }
    FindHandle(const FindHandle&) = delete;
    FindHandle& operator=(const FindHandle&) = delete;

    HANDLE get() const { return handle_; }

  private:
    HANDLE handle_;
};

// As a folder lists its names: without regard to case, then by case for names that a
// case-sensitive folder holds side by side.
bool ListedBefore(const std::wstring& first, const std::wstring& second) {
    const int order = ::CompareStringOrdinal(first.data(), static_cast<int>(first.size()),
                                             second.data(), static_cast<int>(second.size()), TRUE);
    return order == CSTR_EQUAL ? first < second : order == CSTR_LESS_THAN;
}

}  // namespace

std::vector<CommandLineArgument> CommandLineArgumentsWithWildcards(int, char**) {
    const std::wstring_view line = ::GetCommandLineW();
    return SplitWindowsCommandLine(std::u16string(line.begin(), line.end()));
}

std::vector<std::string> FilesNamedBy(const CommandLineArgument& argument) {
    if (!argument.has_wildcards) return {argument.text};
    WIN32_FIND_DATAW found{};
    const FindHandle find(::FindFirstFileExW(Wide(argument.text).c_str(), FindExInfoBasic, &found,
                                             FindExSearchNameMatch, nullptr, 0));
    if (find.get() == INVALID_HANDLE_VALUE) return {argument.text};
    std::vector<std::wstring> names;
    do {
        const std::wstring_view name = found.cFileName;
        if (name != L"." && name != L"..") names.emplace_back(name);
    } while (::FindNextFileW(find.get(), &found));
    if (names.empty()) return {argument.text};
    std::sort(names.begin(), names.end(), ListedBefore);
    const std::string folder(DirectoryPart(argument.text));
    std::vector<std::string> files;
    for (const std::wstring& name : names) files.push_back(folder + Narrow(name));
    return files;
}

bool AsksForHelp(std::string_view argument) { return argument == "/?"; }

}  // namespace holovar::platform
