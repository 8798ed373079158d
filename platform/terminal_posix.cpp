// Terminal output on POSIX: Windows-1250 texts written as UTF-8.
#include <unistd.h>

#include <cerrno>
#include <string>

#include "platform/terminal.h"
#include "platform/windows1250.h"

namespace holovar::platform {

namespace {

int Descriptor(Stream stream) { return stream == Stream::kOutput ? STDOUT_FILENO : STDERR_FILENO; }

}  // namespace

bool IsTerminal(Stream stream) { return ::isatty(Descriptor(stream)) == 1; }

bool WriteText(Stream stream, std::string_view text) {
    const std::string utf8 = Utf8FromWindows1250(text);
    std::size_t done = 0;
    while (done < utf8.size()) {
        const ssize_t count = ::write(Descriptor(stream), utf8.data() + done, utf8.size() - done);
        if (count < 0) {
            if (errno == EINTR) continue;
            return false;
        }
        done += static_cast<std::size_t>(count);
    }
    return true;
}

}  // namespace holovar::platform
