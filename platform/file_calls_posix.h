// The system calls of the POSIX byte files, in one place: a test program may link failing
// versions in their stead (file_faults.h), while the programs get the plain calls.
#pragma once

#include <sys/stat.h>
#include <sys/types.h>

#include <cstddef>

namespace holovar::platform::file_calls {

int Open(const char* path, int flags, mode_t mode);
int Fstat(int fd, struct stat* status);
int Stat(const char* path, struct stat* status);
// Of the path itself, a link not followed.
int Lstat(const char* path, struct stat* status);
// Whether the calling process, by its effective ids, may write the file at `path`.
int AccessForWriting(const char* path);
ssize_t Read(int fd, void* buffer, std::size_t count);
ssize_t Write(int fd, const void* buffer, std::size_t count);
// linkat of the open file `fd` itself (AT_EMPTY_PATH) to `to` in the current folder.
int LinkOpenFile(int fd, const char* to);
// linkat in the current folder, following a link at `from`.
int Link(const char* from, const char* to);
// renameat2 in the current folder, with its flags (RENAME_EXCHANGE among them).
int Rename(const char* from, const char* to, unsigned flags);
int Unlink(const char* path);
// Of the group alone.
int Fchown(int fd, gid_t group);
int Fchmod(int fd, mode_t mode);
int Fallocate(int fd, off_t length);
int Ftruncate(int fd, off_t length);
int Close(int fd);

}  // namespace holovar::platform::file_calls
