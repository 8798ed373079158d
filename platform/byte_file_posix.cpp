// Byte files over POSIX file descriptors.
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <string>

#include "platform/byte_file.h"
#include "platform/file_calls_posix.h"
#include "platform/io_error.h"

namespace holovar::platform {

namespace {

int Descriptor(NativeFile file) { return static_cast<int>(file); }

int OpenChecked(std::string_view path, int flags) {
    const std::string name(path);
    int fd;
    do {
        fd = file_calls::Open(name.c_str(), flags | O_CLOEXEC, 0666);
    } while (fd < 0 && errno == EINTR);
    if (fd < 0) ThrowLastIoError();
    return fd;
}

}  // namespace

namespace detail {

NativeFile OpenForReading(std::string_view path) {
    const int fd = OpenChecked(path, O_RDONLY);
    struct stat status {};
    if (file_calls::Fstat(fd, &status) != 0 || S_ISDIR(status.st_mode)) {
        const int code = S_ISDIR(status.st_mode) ? EISDIR : errno;
        file_calls::Close(fd);
        ThrowIoError(static_cast<std::uint32_t>(code));
    }
    // Only a hint for the read-ahead; the reading works the same without it.
    (void)::posix_fadvise(fd, 0, 0, POSIX_FADV_SEQUENTIAL);
    return fd;
}

// Not O_TRUNC: ext4 writes a file that was cut to nothing back to the disk at its close, which
// would make replacing a copy cost more than writing a new one. CutTo ends the file instead.
NativeFile OpenForWriting(std::string_view path) { return OpenChecked(path, O_WRONLY | O_CREAT); }

std::size_t ReadSome(NativeFile file, std::uint8_t* buffer, std::size_t size) {
    ssize_t count;
    do {
        count = file_calls::Read(Descriptor(file), buffer, size);
    } while (count < 0 && errno == EINTR);
    if (count < 0) ThrowLastIoError();
    return static_cast<std::size_t>(count);
}

std::size_t WriteSome(NativeFile file, const std::uint8_t* bytes, std::size_t count) {
    ssize_t written;
    do {
        written = file_calls::Write(Descriptor(file), bytes, count);
    } while (written < 0 && errno == EINTR);
    if (written < 0) ThrowLastIoError();
    // A write that takes nothing would be asked again for ever: the disk has no room for it.
    if (written == 0) throw IoError(IoErrorText(ENOSPC), ENOSPC);
    return static_cast<std::size_t>(written);
}

void CutTo(NativeFile file, std::uint64_t length) {
    int result;
    do {
        result = file_calls::Ftruncate(Descriptor(file), static_cast<off_t>(length));
    } while (result != 0 && errno == EINTR);
    if (result != 0) ThrowLastIoError();
}

void Reserve(NativeFile file, std::uint64_t size) {
    if (size == 0) return;
    int result;
    do {
        result = file_calls::Fallocate(Descriptor(file), static_cast<off_t>(size));
    } while (result != 0 && errno == EINTR);
    if (result != 0) ThrowLastIoError();
}

std::uint64_t FileSize(NativeFile file) {
    struct stat status {};
    if (file_calls::Fstat(Descriptor(file), &status) != 0) ThrowLastIoError();
    return static_cast<std::uint64_t>(status.st_size);
}

bool IsSameFile(NativeFile file, std::string_view path) {
    struct stat mine {};
    if (file_calls::Fstat(Descriptor(file), &mine) != 0) ThrowLastIoError();
    struct stat other {};
    if (file_calls::Stat(std::string(path).c_str(), &other) != 0) {
        // Nothing there cannot be this open file. Any other failure leaves the question open,
        // and going on could empty the input.
        if (errno == ENOENT || errno == ENOTDIR) return false;
        ThrowLastIoError();
    }
    return mine.st_dev == other.st_dev && mine.st_ino == other.st_ino;
}

// A failed close still releases the descriptor.
void CloseChecked(NativeFile file) {
    if (file_calls::Close(Descriptor(file)) != 0) ThrowLastIoError();
}

void Release(NativeFile file) { file_calls::Close(Descriptor(file)); }

}  // namespace detail

bool IsExistingFile(std::string_view path) {
    struct stat status {};
    return file_calls::Stat(std::string(path).c_str(), &status) == 0 && S_ISREG(status.st_mode);
}

}  // namespace holovar::platform
