// Terminal output on POSIX: the texts' bytes as they are, UTF-8 with file names as the system
// gave them.
#include <unistd.h>

#include <cerrno>

#include "platform/terminal.h"

namespace holovar::platform {

namespace {

int Descriptor(Stream stream) { return stream == Stream::kOutput ? STDOUT_FILENO : STDERR_FILENO; }

}  // namespace

bool IsTerminal(Stream stream) { return ::isatty(Descriptor(stream)) == 1; }

bool WriteText(Stream stream, std::string_view text) {
    std::size_t done = 0;
    while (done < text.size()) {
        const ssize_t count = ::write(Descriptor(stream), text.data() + done, text.size() - done);
        if (count < 0) {
            if (errno == EINTR) continue;
            return false;
        }
        done += static_cast<std::size_t>(count);
    }
    return true;
}

}  // namespace holovar::platform
