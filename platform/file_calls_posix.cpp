// The plain system calls of the POSIX byte files; alone in this file so that a test program's
// failing versions take its place at link time.
#include "platform/file_calls_posix.h"

#include <fcntl.h>
#include <stdio.h>
#include <unistd.h>

namespace holovar::platform::file_calls {

// The result and errno of the system call pass through unchanged here, as in the wrappers below.
int Open(const char* path, int flags, mode_t mode) { return ::open(path, flags, mode); }
int Fstat(int fd, struct stat* status) { return ::fstat(fd, status); }
int Stat(const char* path, struct stat* status) { return ::stat(path, status); }
int Lstat(const char* path, struct stat* status) { return ::lstat(path, status); }
int AccessForWriting(const char* path) { return ::faccessat(AT_FDCWD, path, W_OK, AT_EACCESS); }
ssize_t Read(int fd, void* buffer, std::size_t count) { return ::read(fd, buffer, count); }
ssize_t Write(int fd, const void* buffer, std::size_t count) { return ::write(fd, buffer, count); }
// The empty path with AT_EMPTY_PATH makes `fd` itself the source, so a file without a name can be
// given one; an existing `to` fails with EEXIST and is not replaced.
int LinkOpenFile(int fd, const char* to) { return ::linkat(fd, "", AT_FDCWD, to, AT_EMPTY_PATH); }
int Link(const char* from, const char* to) {
    // Without AT_SYMLINK_FOLLOW, linkat would link the symbolic link itself.
    return ::linkat(AT_FDCWD, from, AT_FDCWD, to, AT_SYMLINK_FOLLOW);
}
int Rename(const char* from, const char* to, unsigned flags) {
    return ::renameat2(AT_FDCWD, from, AT_FDCWD, to, flags);
}
int Unlink(const char* path) { return ::unlink(path); }
// A user id of -1 leaves the owner as it is.
int Fchown(int fd, gid_t group) { return ::fchown(fd, static_cast<uid_t>(-1), group); }
int Fchmod(int fd, mode_t mode) { return ::fchmod(fd, mode); }
// Mode 0 also raises a shorter file's size to `length`, so unused room has to be cut off with
// Ftruncate.
int Fallocate(int fd, off_t length) { return ::fallocate(fd, 0, 0, length); }
int Ftruncate(int fd, off_t length) { return ::ftruncate(fd, length); }
int Close(int fd) { return ::close(fd); }

}  // namespace holovar::platform::file_calls
