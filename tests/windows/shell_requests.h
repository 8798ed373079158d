// The shell requests of the program under test, seen instead of made: the test program links
// this definition of the request in place of the one that calls ShellExecuteW.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "platform/win32.h"

namespace holovar {

struct ShellRequest {
    HWND owner;
    std::wstring verb;
    std::wstring file;
    std::optional<std::wstring> parameters;  // none for no parameters
    std::optional<std::wstring> directory;   // none for no working folder
    int show;
};

// The requests made so far, in order; a test clears them when it starts.
std::vector<ShellRequest>& ShellRequests();

}  // namespace holovar
