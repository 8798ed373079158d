// The running program's file name, from the module table.
#include <string>

#include "platform/io_error.h"
#include "platform/program_file.h"
#include "platform/win32.h"
#include "platform/win32_text.h"

namespace holovar::platform {

// Asks Windows for the path with a buffer that doubles until it fits, returns it as WTF-8, and
// throws when the call fails.
std::string ProgramFileName() {
    std::wstring name(MAX_PATH, L'\0');
    for (;;) {
        const DWORD length =
            ::GetModuleFileNameW(nullptr, name.data(), static_cast<DWORD>(name.size()));
        if (length == 0) ThrowLastIoError();
        // A truncated path reports the whole buffer size, so only a smaller length is complete.
        if (length < name.size()) {
            name.resize(length);
            return Narrow(name);
        }
        name.resize(name.size() * 2);
    }
}

}  // namespace holovar::platform
