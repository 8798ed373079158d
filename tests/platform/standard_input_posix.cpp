// Standard input replaced by descriptor 0 itself, the way a shell sets it up.
#include <fcntl.h>
#include <unistd.h>

#include <stdexcept>
#include <string>

#include "tests/platform/standard_input.h"

namespace holovar::test_support {

StandardInputFrom::StandardInputFrom(std::string_view path)
    : before_(::fcntl(STDIN_FILENO, F_DUPFD_CLOEXEC, 0)) {
    // Copying descriptor 0 succeeded, so 0 is taken and open cannot return it; closing the file
    // after dup2 therefore leaves standard input open.
    const int file = before_ < 0 ? -1 : ::open(std::string(path).c_str(), O_RDONLY | O_CLOEXEC);
    if (file < 0 || ::dup2(file, STDIN_FILENO) < 0) {
        if (file >= 0) ::close(file);
        if (before_ >= 0) ::close(static_cast<int>(before_));
        throw std::runtime_error("cannot take standard input from " + std::string(path));
    }
    ::close(file);
}

// dup2 closes the file on descriptor 0 as it puts the saved one back, so only the copy is left to
// close.
StandardInputFrom::~StandardInputFrom() {
    ::dup2(static_cast<int>(before_), STDIN_FILENO);
    ::close(static_cast<int>(before_));
}

}  // namespace holovar::test_support
