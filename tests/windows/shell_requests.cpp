// Every request is kept as it came, its texts copied.
#include "tests/windows/shell_requests.h"

#include "platform/shell_execute_win32.h"

namespace holovar {

namespace {

std::optional<std::wstring> Given(const wchar_t* text) {
    if (text == nullptr) return std::nullopt;
    return std::wstring(text);
}

}  // namespace

std::vector<ShellRequest>& ShellRequests() {
    static std::vector<ShellRequest> requests;
    return requests;
}

namespace platform {

void ShellExecuteRequest(HWND owner, const wchar_t* verb, const wchar_t* file,
                         const wchar_t* parameters, const wchar_t* directory, int show) {
    ShellRequests().push_back({owner, verb, file, Given(parameters), Given(directory), show});
}

}  // namespace platform

}  // namespace holovar
