// Test programs' versions of the POSIX byte files' system calls: counted, and the chosen one
// failed with its errno.
#include <fcntl.h>
#include <sys/xattr.h>
#include <unistd.h>

#include <stdio.h>

#include <cerrno>
#include <filesystem>

#include "platform/file_calls_posix.h"
#include "tests/file_faults/file_faults.h"

namespace holovar::platform {

namespace {

using file_faults::FileCall;

// True, with errno set, when this call is the one to fail.
bool Fails(FileCall call) {
    const std::optional<std::uint32_t> code = file_faults::CountCall(call);
    // errno is touched only for a chosen failure; otherwise the system call that follows sets its
    // own.
    if (code) errno = static_cast<int>(*code);
    return code.has_value();
}

// The bytes a read or write moved, recorded.
ssize_t Moved(ssize_t bytes) {
    // A failed call gives -1, which would turn into a huge size; its record keeps 0 bytes, as at
    // the end of a file.
    if (bytes > 0) file_faults::RecordBytes(static_cast<std::size_t>(bytes));
    return bytes;
}

}  // namespace

namespace file_calls {

// Here and below, the system call stands in the branch not taken on a chosen failure, so a failed
// call has no effect on the disk.
int Open(const char* path, int flags, mode_t mode) {
    return Fails(FileCall::kOpen) ? -1 : ::open(path, flags, mode);
}

int OpenAt(int folder, const char* name, int flags, mode_t mode) {
    return Fails(FileCall::kOpen) ? -1 : ::openat(folder, name, flags, mode);
}

// Counted as an opening, since it makes one more descriptor that has to be closed. The copy is not
// passed on to programs that the process starts.
int Duplicate(int fd) { return Fails(FileCall::kOpen) ? -1 : ::fcntl(fd, F_DUPFD_CLOEXEC, 0); }

int Fstat(int fd, struct stat* status) {
    return Fails(FileCall::kStatus) ? -1 : ::fstat(fd, status);
}

int Stat(const char* path, struct stat* status) {
    return Fails(FileCall::kLookup) ? -1 : ::stat(path, status);
}

int StatAt(int folder, const char* name, struct stat* status, int flags) {
    return Fails(FileCall::kLookup) ? -1 : ::fstatat(folder, name, status, flags);
}

// The result is the length of the link's target, which readlinkat does not end with a null
// character.
ssize_t ReadLinkAt(int folder, const char* name, char* buffer, std::size_t size) {
    return Fails(FileCall::kLookup) ? -1 : ::readlinkat(folder, name, buffer, size);
}

// AT_EACCESS asks with the effective user and group, as an opening would, and a symbolic link is
// not followed.
int AccessForWritingAt(int folder, const char* name) {
    return Fails(FileCall::kLookup)
               ? -1
               : ::faccessat(folder, name, W_OK, AT_EACCESS | AT_SYMLINK_NOFOLLOW);
}

ssize_t Read(int fd, void* buffer, std::size_t count) {
    return Fails(FileCall::kRead) ? -1 : Moved(::read(fd, buffer, count));
}

ssize_t Write(int fd, const void* buffer, std::size_t count) {
    return Fails(FileCall::kWrite) ? -1 : Moved(::write(fd, buffer, count));
}

// AT_EMPTY_PATH links the open file itself, so it needs no earlier name. linkat never replaces a
// file that already has the name `to`.
int LinkOpenFile(int fd, int folder, const char* to) {
    return Fails(FileCall::kName) ? -1 : ::linkat(fd, "", folder, to, AT_EMPTY_PATH);
}

// If `from` is a symbolic link, the new name goes to the file it leads to, not to the link.
int Link(const char* from, int folder, const char* to) {
    return Fails(FileCall::kName) ? -1 : ::linkat(AT_FDCWD, from, folder, to, AT_SYMLINK_FOLLOW);
}

int RenameAt(int folder, const char* from, const char* to, unsigned flags) {
    return Fails(FileCall::kName) ? -1 : ::renameat2(folder, from, folder, to, flags);
}

int UnlinkAt(int folder, const char* name) {
    return Fails(FileCall::kName) ? -1 : ::unlinkat(folder, name, 0);
}

// The lock belongs to the open file description, not to the process: two separate openings in one
// process exclude each other, and closing one does not drop the other's lock. F_OFD_SETLK does not
// wait but fails at once when another holds the lock.
int LockWhole(int fd, short type) {
    if (Fails(FileCall::kLock)) return -1;
    // The zeros are needed: a length of 0 reaches to the end of the file however far it grows, and
    // these locks require l_pid to be 0.
    struct flock lock {};
    lock.l_type = type;
    lock.l_whence = SEEK_SET;
    return ::fcntl(fd, F_OFD_SETLK, &lock);
}

ssize_t GetAccessAcl(int fd, void* buffer, std::size_t size) {
    return Fails(FileCall::kPermissions) ? -1
                                         : ::fgetxattr(fd, "system.posix_acl_access", buffer, size);
}

int SetAccessAcl(int fd, const void* acl, std::size_t size) {
    return Fails(FileCall::kPermissions) ? -1
                                         : ::fsetxattr(fd, "system.posix_acl_access", acl, size, 0);
}

// A user of -1 leaves the owner as it is.
int Fchown(int fd, gid_t group) {
    return Fails(FileCall::kPermissions) ? -1 : ::fchown(fd, static_cast<uid_t>(-1), group);
}

int Fchmod(int fd, mode_t mode) { return Fails(FileCall::kPermissions) ? -1 : ::fchmod(fd, mode); }

// Mode 0 also raises the file's size to `length`, so room that was not filled reads as zeros until
// Ftruncate cuts it off.
int Fallocate(int fd, off_t length) {
    return Fails(FileCall::kReserve) ? -1 : ::fallocate(fd, 0, 0, length);
}

int AdviseSequential(int fd) {
    // posix_fadvise returns its error instead of setting errno, so the chosen code is returned
    // directly and Fails is not used.
    const std::optional<std::uint32_t> code = file_faults::CountCall(FileCall::kHint);
    return code ? static_cast<int>(*code) : ::posix_fadvise(fd, 0, 0, POSIX_FADV_SEQUENTIAL);
}

int Ftruncate(int fd, off_t length) {
    return Fails(FileCall::kReserve) ? -1 : ::ftruncate(fd, length);
}

int Close(int fd) {
    const std::optional<std::uint32_t> code = file_faults::CountCall(FileCall::kClose);
    // Linux releases the descriptor even when its close fails.
    const int result = ::close(fd);
    if (!code) return result;
    // Set after the real close, which could otherwise overwrite it.
    errno = static_cast<int>(*code);
    return -1;
}

}  // namespace file_calls

namespace file_faults {

std::uint32_t SystemErrorCode(SystemError error) {
    switch (error) {
        case SystemError::kNotFound:
            return ENOENT;
        case SystemError::kAccessDenied:
            return EACCES;
        case SystemError::kDiskFull:
            return ENOSPC;
    }
    // Reached only by a value outside the enumeration.
    return 0;
}

std::size_t OpenFileCount() {
    std::size_t count = 0;
    // Walking the folder opens a descriptor of its own, but that one is a folder and is not
    // counted below.
    for (const auto& descriptor : std::filesystem::directory_iterator("/proc/self/fd")) {
        struct stat status {};
        // The system's own stat, which follows each entry to the open file and adds nothing to the
        // counted calls.
        if (::stat(descriptor.path().c_str(), &status) == 0 && S_ISREG(status.st_mode)) ++count;
    }
    return count;
}

}  // namespace file_faults

}  // namespace holovar::platform
