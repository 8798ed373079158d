// The running program's file name, from the kernel's link to it.
#include <unistd.h>

#include <string>

#include "platform/io_error.h"
#include "platform/program_file.h"

namespace holovar::platform {

std::string ProgramFileName() {
    std::string name(256, '\0');
    for (;;) {
        const ssize_t length = ::readlink("/proc/self/exe", name.data(), name.size());
        if (length < 0) ThrowLastIoError();
        if (static_cast<std::size_t>(length) < name.size()) {
            name.resize(static_cast<std::size_t>(length));
            return name;
        }
        name.resize(name.size() * 2);
    }
}

}  // namespace holovar::platform
