// Files of single bytes with every operation checked. Each file keeps a buffer, so a caller
// reads and writes one byte at a time while the system is asked once a buffer.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

namespace holovar::platform {

// A HANDLE on Windows, a file descriptor on POSIX.
using NativeFile = std::intptr_t;

// Bytes asked of or handed to the system at once: with 256 KiB a run spends about 7% less
// time than with 64 KiB, and the two buffers of a run still fit a 512 KiB second-level cache.
inline constexpr std::size_t kByteFileBufferSize = 256 * 1024;

namespace detail {

// The system's half of the byte files (byte_file_posix.cpp, byte_file_win32.cpp). The classes
// below hand it values only, never themselves, and keep all their own code inline: an object
// whose address no call has seen can live in registers, so a loop of AtEnd, Read and Write
// keeps its buffer positions there instead of storing and reloading them for every byte. One
// member left out of line (the compiler may leave a destructor on an error path so) would put
// the whole object back in memory, hence always_inline on every member.

// INVALID_HANDLE_VALUE on Windows, and no descriptor on POSIX.
inline constexpr NativeFile kNoFile = -1;

NativeFile OpenForReading(std::string_view path);
NativeFile CreateForWriting(std::string_view path);
// Reading and writing are called once a buffer, and marked cold so that the compiler keeps
// the per-byte loop around them in registers and spills its state only for these calls.
// Up to `size` bytes; 0 at the end of the file.
[[gnu::cold]] std::size_t ReadSome(NativeFile file, std::uint8_t* buffer, std::size_t size);
// At least one of the `count` bytes; how many the system took.
[[gnu::cold]] std::size_t WriteSome(NativeFile file, const std::uint8_t* bytes, std::size_t count);
std::uint64_t FileSize(NativeFile file);
bool IsSameFile(NativeFile file, std::string_view path);
// Both release the file; only the first reports a failure.
void CloseChecked(NativeFile file);
void Release(NativeFile file);
// Hands the `count` bytes not yet written to the system as far as it takes them, then
// releases the file; reports nothing, since the run is already ending with a failure.
void Abandon(NativeFile file, const std::uint8_t* bytes, std::size_t count);

// The buffer of one file, freed with it. Not std::unique_ptr, whose destructor the compiler
// may leave out of line, which would put the file object back in memory.
class FileBuffer {
  public:
    [[gnu::always_inline]] FileBuffer() : bytes_(new std::uint8_t[kByteFileBufferSize]) {}
    [[gnu::always_inline]] ~FileBuffer() { delete[] bytes_; }
    FileBuffer(const FileBuffer&) = delete;
    FileBuffer& operator=(const FileBuffer&) = delete;

    [[gnu::always_inline]] std::uint8_t* get() const { return bytes_; }

  private:
    std::uint8_t* bytes_;
};

}  // namespace detail

// An existing file opened for reading at its start; others may read it but not write it
// meanwhile where the system can say so. Every failure throws IoError.
class ByteReader {
  public:
    [[gnu::always_inline]] explicit ByteReader(std::string_view path)
        : file_(detail::OpenForReading(path)) {}
    [[gnu::always_inline]] ~ByteReader() {
        if (file_ != detail::kNoFile) detail::Release(file_);
    }
    ByteReader(const ByteReader&) = delete;
    ByteReader& operator=(const ByteReader&) = delete;

    [[gnu::always_inline]] bool AtEnd() {
        if (next_ != end_) [[likely]]
            return false;
        return !Refill();
    }

    // Call only when AtEnd() is false.
    [[gnu::always_inline]] std::uint8_t Read() {
        const std::uint8_t byte = *next_;
        ++next_;
        return byte;
    }

    [[gnu::always_inline]] std::uint64_t Size() const { return detail::FileSize(file_); }

    // True when `path` names this very file (through another name or a link, too); false
    // when nothing is there. Throws IoError when the system cannot say.
    [[gnu::always_inline]] bool IsSameFileAs(std::string_view path) const {
        return detail::IsSameFile(file_, path);
    }

    [[gnu::always_inline]] void Close() {
        detail::CloseChecked(std::exchange(file_, detail::kNoFile));
    }

  private:
    // Fills the buffer from the file; false at the end of the file.
    [[gnu::always_inline]] bool Refill() {
        const std::size_t count = detail::ReadSome(file_, buffer_.get(), kByteFileBufferSize);
        next_ = buffer_.get();
        end_ = next_ + count;
        return count > 0;
    }

    detail::FileBuffer buffer_;
    NativeFile file_;
    const std::uint8_t* next_ = nullptr;
    const std::uint8_t* end_ = nullptr;
};

// A file created for writing, replacing any file of that name; no one else may write it
// meanwhile where the system can say so. Every failure throws IoError.
class ByteWriter {
  public:
    [[gnu::always_inline]] explicit ByteWriter(std::string_view path)
        : file_(detail::CreateForWriting(path)) {}
    // Closes a file that was not closed: an abandoned run keeps the bytes written before
    // its failure, and the failure that abandoned it is the one reported.
    [[gnu::always_inline]] ~ByteWriter() {
        if (file_ != detail::kNoFile) {
            detail::Abandon(file_, flushed_, static_cast<std::size_t>(next_ - flushed_));
        }
    }
    ByteWriter(const ByteWriter&) = delete;
    ByteWriter& operator=(const ByteWriter&) = delete;

    // A full buffer goes to the system at once, so that no byte waits in a register across
    // that call. (Storing before moving on, rather than *next_++, spares the loop a register
    // copy per byte.)
    [[gnu::always_inline]] void Write(std::uint8_t byte) {
        *next_ = byte;
        ++next_;
        if (next_ == end_) [[unlikely]]
            Flush();
    }

    [[gnu::always_inline]] void Close() {
        Flush();
        detail::CloseChecked(std::exchange(file_, detail::kNoFile));
    }

  private:
    // Hands the buffered bytes to the system.
    [[gnu::always_inline]] void Flush() {
        while (flushed_ < next_) {
            flushed_ +=
                detail::WriteSome(file_, flushed_, static_cast<std::size_t>(next_ - flushed_));
        }
        flushed_ = next_ = buffer_.get();
    }

    detail::FileBuffer buffer_;
    NativeFile file_;
    std::uint8_t* flushed_ = buffer_.get();  // bytes before it are with the system already
    std::uint8_t* next_ = buffer_.get();
    std::uint8_t* end_ = buffer_.get() + kByteFileBufferSize;
};

// True when `path` names an existing regular file: not a folder, a device or a pipe.
bool IsExistingFile(std::string_view path);

// The whole contents of a regular file, or nothing when it cannot be read or is none (a pipe
// would block its reader, a device may never end): for readers to which a missing or
// unreadable file is an ordinary case.
std::optional<std::string> TryReadWholeFile(std::string_view path);

}  // namespace holovar::platform
