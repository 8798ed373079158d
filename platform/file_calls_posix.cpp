// The plain system calls of the POSIX byte files; alone in this file so that a test program's
// failing versions take its place at link time.
#include "platform/file_calls_posix.h"

#include <fcntl.h>
#include <stdio.h>
#include <sys/xattr.h>
#include <unistd.h>

namespace holovar::platform::file_calls {

// Each function makes one system call and hands back its answer untouched. Nothing is retried or
// completed here: an interrupted call or a short read or write reaches the caller as it came.
// Failures leave their reason in errno, except from AdviseSequential.
int Open(const char* path, int flags, mode_t mode) { return ::open(path, flags, mode); }
int OpenAt(int folder, const char* name, int flags, mode_t mode) {
    return ::openat(folder, name, flags, mode);
}
// The copy shares the file offset with `fd`, so reading through one moves the other.
int Duplicate(int fd) { return ::fcntl(fd, F_DUPFD_CLOEXEC, 0); }
int Fstat(int fd, struct stat* status) { return ::fstat(fd, status); }
int Stat(const char* path, struct stat* status) { return ::stat(path, status); }
int StatAt(int folder, const char* name, struct stat* status, int flags) {
    return ::fstatat(folder, name, status, flags);
}
ssize_t ReadLinkAt(int folder, const char* name, char* buffer, std::size_t size) {
    return ::readlinkat(folder, name, buffer, size);
}
int AccessForWritingAt(int folder, const char* name) {
    return ::faccessat(folder, name, W_OK, AT_EACCESS | AT_SYMLINK_NOFOLLOW);
}
ssize_t Read(int fd, void* buffer, std::size_t count) { return ::read(fd, buffer, count); }
ssize_t Write(int fd, const void* buffer, std::size_t count) { return ::write(fd, buffer, count); }
int LinkOpenFile(int fd, int folder, const char* to) {
    // An existing `to` is not replaced: the call fails with EEXIST.
    return ::linkat(fd, "", folder, to, AT_EMPTY_PATH);
}
int Link(const char* from, int folder, const char* to) {
    // A relative `from` starts at the current folder, not at `folder`.
    return ::linkat(AT_FDCWD, from, folder, to, AT_SYMLINK_FOLLOW);
}
int RenameAt(int folder, const char* from, const char* to, unsigned flags) {
    return ::renameat2(folder, from, folder, to, flags);
}
int UnlinkAt(int folder, const char* name) { return ::unlinkat(folder, name, 0); }
int LockWhole(int fd, short type) {
    // The zeros matter: start 0 with length 0 reaches the file's end however far it grows, and
    // this lock command demands an l_pid of 0.
    struct flock lock {};
    lock.l_type = type;
    lock.l_whence = SEEK_SET;
    // Does not wait: a conflicting lock makes it fail at once.
    return ::fcntl(fd, F_OFD_SETLK, &lock);
}
ssize_t GetAccessAcl(int fd, void* buffer, std::size_t size) {
    return ::fgetxattr(fd, "system.posix_acl_access", buffer, size);
}
int SetAccessAcl(int fd, const void* acl, std::size_t size) {
    return ::fsetxattr(fd, "system.posix_acl_access", acl, size, 0);
}
// An owner of -1 leaves the owner as it is.
int Fchown(int fd, gid_t group) { return ::fchown(fd, static_cast<uid_t>(-1), group); }
int Fchmod(int fd, mode_t mode) { return ::fchmod(fd, mode); }
// Mode 0 also lengthens a shorter file to `length`, but never shortens one.
int Fallocate(int fd, off_t length) { return ::fallocate(fd, 0, 0, length); }
int AdviseSequential(int fd) { return ::posix_fadvise(fd, 0, 0, POSIX_FADV_SEQUENTIAL); }
int Ftruncate(int fd, off_t length) { return ::ftruncate(fd, length); }
int Close(int fd) { return ::close(fd); }

}  // namespace holovar::platform::file_calls
