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
ssize_t Read(int fd, void* buffer, std::size_t count);
ssize_t Write(int fd, const void* buffer, std::size_t count);
int Ftruncate(int fd, off_t length);
int Fallocate(int fd, off_t length);
int Close(int fd);

}  // namespace holovar::platform::file_calls
