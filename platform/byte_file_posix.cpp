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

[[noreturn]] void ThrowIoError(int code) {
    throw IoError(IoErrorText(static_cast<std::uint32_t>(code)), static_cast<std::uint32_t>(code));
}

int OpenChecked(std::string_view path, int flags) {
    const std::string name(path);
    int fd;
    do {
        fd = file_calls::Open(name.c_str(), flags | O_CLOEXEC, 0666);
    } while (fd < 0 && errno == EINTR);
    if (fd < 0) ThrowLastIoError();
    return fd;
}

void CloseChecked(NativeFile& file) {
    const int fd = Descriptor(file);
    file = -1;  // a failed close still releases the descriptor
    if (file_calls::Close(fd) != 0) ThrowLastIoError();
}

}  // namespace

ByteReader::ByteReader(std::string_view path)
    : file_(OpenChecked(path, O_RDONLY)), buffer_(new std::uint8_t[kByteFileBufferSize]) {
    struct stat status {};
    if (file_calls::Fstat(Descriptor(file_), &status) != 0 || S_ISDIR(status.st_mode)) {
        const int code = S_ISDIR(status.st_mode) ? EISDIR : errno;
        file_calls::Close(Descriptor(file_));
        ThrowIoError(code);
    }
    // Only a hint for the read-ahead; the reading works the same without it.
    (void)::posix_fadvise(Descriptor(file_), 0, 0, POSIX_FADV_SEQUENTIAL);
}

ByteReader::~ByteReader() {
    if (file_ >= 0) file_calls::Close(Descriptor(file_));
}

bool ByteReader::Refill() {
    ssize_t count;
    do {
        count = file_calls::Read(Descriptor(file_), buffer_.get(), kByteFileBufferSize);
    } while (count < 0 && errno == EINTR);
    if (count < 0) ThrowLastIoError();
    next_ = buffer_.get();
    end_ = next_ + count;
    return count > 0;
}

std::uint64_t ByteReader::Size() const {
    struct stat status {};
    if (file_calls::Fstat(Descriptor(file_), &status) != 0) ThrowLastIoError();
    return static_cast<std::uint64_t>(status.st_size);
}

bool ByteReader::IsSameFileAs(std::string_view path) const {
    struct stat mine {};
    if (file_calls::Fstat(Descriptor(file_), &mine) != 0) ThrowLastIoError();
    struct stat other {};
    if (file_calls::Stat(std::string(path).c_str(), &other) != 0) {
        // Nothing there cannot be this open file. Any other failure leaves the question open,
        // and going on could empty the input.
        if (errno == ENOENT || errno == ENOTDIR) return false;
        ThrowLastIoError();
    }
    return mine.st_dev == other.st_dev && mine.st_ino == other.st_ino;
}

void ByteReader::Close() { CloseChecked(file_); }

ByteWriter::ByteWriter(std::string_view path)
    : file_(OpenChecked(path, O_WRONLY | O_CREAT | O_TRUNC)),
      buffer_(new std::uint8_t[kByteFileBufferSize]),
      flushed_(buffer_.get()),
      next_(buffer_.get()),
      end_(buffer_.get() + kByteFileBufferSize) {}

ByteWriter::~ByteWriter() {
    if (file_ < 0) return;
    try {
        Flush();
    } catch (const IoError&) {
        // The run is already ending with an earlier failure, which is the one to report.
    }
    file_calls::Close(Descriptor(file_));
}

void ByteWriter::Flush() {
    while (flushed_ < next_) {
        const ssize_t count = file_calls::Write(Descriptor(file_), flushed_,
                                                static_cast<std::size_t>(next_ - flushed_));
        if (count < 0) {
            if (errno == EINTR) continue;
            ThrowLastIoError();
        }
        flushed_ += count;
    }
    flushed_ = next_ = buffer_.get();
}

void ByteWriter::Close() {
    Flush();
    CloseChecked(file_);
}

bool IsExistingFile(std::string_view path) {
    struct stat status {};
    return file_calls::Stat(std::string(path).c_str(), &status) == 0 && !S_ISDIR(status.st_mode);
}

}  // namespace holovar::platform
