// An open that shares nothing is refused with a sharing violation while any handle to the file
// is open, whatever that handle shares.
#include <stdexcept>
#include <string>

#include "platform/win32.h"
#include "platform/win32_text.h"
#include "tests/support/open_files.h"

namespace holovar::test_support {

bool IsHeldOpen(std::string_view path) {
    const HANDLE file = ::CreateFileW(platform::Wide(path).c_str(), GENERIC_READ, 0, nullptr,
                                      OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
    if (file != INVALID_HANDLE_VALUE) {
        ::CloseHandle(file);
        return false;
    }
    const DWORD error = ::GetLastError();
    if (error == ERROR_SHARING_VIOLATION) return true;
    throw std::runtime_error("cannot tell whether " + std::string(path) +
                             " is open: system error " + std::to_string(error));
}

}  // namespace holovar::test_support
