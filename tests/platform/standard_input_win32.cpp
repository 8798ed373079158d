// Standard input replaced by the handle that the process's standard input names.
#include <stdexcept>
#include <string>

#include "platform/win32.h"
#include "platform/win32_text.h"
#include "tests/platform/standard_input.h"

namespace holovar::test_support {

StandardInputFrom::StandardInputFrom(std::string_view path)
    : before_(reinterpret_cast<std::intptr_t>(::GetStdHandle(STD_INPUT_HANDLE))) {
    const HANDLE file = ::CreateFileW(platform::Wide(path).c_str(), GENERIC_READ, FILE_SHARE_READ,
                                      nullptr, OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
    if (file == INVALID_HANDLE_VALUE || !::SetStdHandle(STD_INPUT_HANDLE, file)) {
        // The handle found before is only remembered, not duplicated, so a failure has just the
        // new file to close.
        if (file != INVALID_HANDLE_VALUE) ::CloseHandle(file);
        throw std::runtime_error("cannot take standard input from " + std::string(path));
    }
}

StandardInputFrom::~StandardInputFrom() {
    // The file's handle is kept nowhere but in the standard input slot, so it must be fetched
    // before the old one goes back. Whatever stands there now gets closed, so tests must not set
    // another handle meanwhile.
    const HANDLE file = ::GetStdHandle(STD_INPUT_HANDLE);
    ::SetStdHandle(STD_INPUT_HANDLE, reinterpret_cast<HANDLE>(before_));
    ::CloseHandle(file);
}

}  // namespace holovar::test_support
