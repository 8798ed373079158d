// The system calls of the POSIX byte files, in one place: a test program may link failing
// versions in their stead (tests/file_faults/), while the programs get the plain calls.
#pragma once

#include <sys/stat.h>
#include <sys/types.h>

#include <cstddef>

namespace holovar::platform::file_calls {

int Open(const char* path, int flags, mode_t mode);
// fcntl's F_DUPFD_CLOEXEC: a descriptor of its own for the open file `fd`, which a program that
// the process starts does not inherit.
int Duplicate(int fd);
// openat in the open folder `folder`.
int OpenAt(int folder, const char* name, int flags, mode_t mode);
int Fstat(int fd, struct stat* status);
int Stat(const char* path, struct stat* status);
// fstatat in the open folder `folder`, with its flags (AT_SYMLINK_NOFOLLOW among them).
int StatAt(int folder, const char* name, struct stat* status, int flags);
// readlinkat in the open folder `folder`: the first `size` bytes of the link's text, unterminated.
ssize_t ReadLinkAt(int folder, const char* name, char* buffer, std::size_t size);
// Whether the calling process, by its effective ids, may write the file `name` of `folder`, a
// link not followed.
int AccessForWritingAt(int folder, const char* name);
ssize_t Read(int fd, void* buffer, std::size_t count);
ssize_t Write(int fd, const void* buffer, std::size_t count);
// linkat of the open file `fd` itself (AT_EMPTY_PATH) to `to` in the open folder `folder`.
int LinkOpenFile(int fd, int folder, const char* to);
// linkat of the path `from`, a link followed, to `to` in the open folder `folder`.
int Link(const char* from, int folder, const char* to);
// renameat2 within the open folder `folder`, with its flags (RENAME_EXCHANGE among them).
int RenameAt(int folder, const char* from, const char* to, unsigned flags);
int UnlinkAt(int folder, const char* name);
// An open file description's lock (F_OFD_SETLK) of the whole file: F_WRLCK or F_RDLCK.
int LockWhole(int fd, short type);
// The access ACL (the attribute system.posix_acl_access) of an open file, read and written.
ssize_t GetAccessAcl(int fd, void* buffer, std::size_t size);
int SetAccessAcl(int fd, const void* acl, std::size_t size);
// Of the group alone.
int Fchown(int fd, gid_t group);
int Fchmod(int fd, mode_t mode);
int Fallocate(int fd, off_t length);
// posix_fadvise's hint that the whole file is read from its start on. It sets no errno: its
// answer is 0 or the error's number.
int AdviseSequential(int fd);
int Ftruncate(int fd, off_t length);
int Close(int fd);

}  // namespace holovar::platform::file_calls
