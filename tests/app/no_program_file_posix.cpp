// Preloaded into holovar-cli by a test: readlink() of /proc/self/exe fails with ENOENT, as it
// does where /proc is not there, and every other path goes to the C library's readlink.
#include <dlfcn.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

extern "C" ssize_t readlink(const char* path, char* buffer, size_t size) {
    if (std::strcmp(path, "/proc/self/exe") == 0) {
        errno = ENOENT;
        return -1;
    }
    using Readlink = ssize_t (*)(const char*, char*, size_t);
    static const auto next = reinterpret_cast<Readlink>(::dlsym(RTLD_NEXT, "readlink"));
    return next(path, buffer, size);
}
