// Files read and written a buffer at a time, with every operation checked: the system reads into
// and writes from the callers' own buffers, so that no byte is copied on the way.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace holovar::platform {

// A HANDLE on Windows, a file descriptor on POSIX.
using NativeFile = std::intptr_t;

// The size of the buffers that callers read whole files into: big enough that the system's calls
// cost next to nothing, small enough to stay in the processor's caches.
inline constexpr std::size_t kByteFileBufferSize = 256 * 1024;

// Bytes for the system to read into or write from, starting at a memory page: the system copies
// to and from such buffers at full speed, and to others, on some processors, at half of it.
class ByteBuffer {
  public:
    explicit ByteBuffer(std::size_t size);
    ~ByteBuffer();
    ByteBuffer(const ByteBuffer&) = delete;
    ByteBuffer& operator=(const ByteBuffer&) = delete;

    std::uint8_t* data() const { return bytes_; }
    std::size_t size() const { return size_; }
    std::span<std::uint8_t> Span() const { return {bytes_, size_}; }

  private:
    std::uint8_t* bytes_;
    std::size_t size_;
};

namespace detail {

// The system's half of the byte files (byte_file_posix.cpp, byte_file_win32.cpp).

// INVALID_HANDLE_VALUE on Windows, and no descriptor on POSIX.
inline constexpr NativeFile kNoFile = -1;

NativeFile OpenForReading(std::string_view path);
// For writing from its start, created when nothing is there; an existing file keeps its
// bytes until they are written over or cut off.
NativeFile OpenForWriting(std::string_view path);
// Up to `size` bytes; 0 at the end of the file.
std::size_t ReadSome(NativeFile file, std::uint8_t* buffer, std::size_t size);
// At least one of the `count` bytes; how many the system took.
std::size_t WriteSome(NativeFile file, const std::uint8_t* bytes, std::size_t count);
// Makes the file `length` bytes long, cutting off what follows.
void CutTo(NativeFile file, std::uint64_t length);
// Room on the disk for the file's first `size` bytes before they are written.
void Reserve(NativeFile file, std::uint64_t size);
std::uint64_t FileSize(NativeFile file);
bool IsSameFile(NativeFile file, std::string_view path);
// Both release the file; only the first reports a failure.
void CloseChecked(NativeFile file);
void Release(NativeFile file);

}  // namespace detail

// An existing file opened for reading at its start; others may read it but not write it
// meanwhile where the system can say so. Every failure throws IoError.
class ByteReader {
  public:
    explicit ByteReader(std::string_view path);
    ~ByteReader();
    ByteReader(const ByteReader&) = delete;
    ByteReader& operator=(const ByteReader&) = delete;

    // The next bytes of the file into the start of `buffer`, which is not empty: at least one,
    // as many as the system gives at once, or none at the end of the file. Their count.
    std::size_t Read(std::span<std::uint8_t> buffer);

    std::uint64_t Size() const;

    // True when `path` names this very file (through another name or a link, too); false
    // when nothing is there. Throws IoError when the system cannot say.
    bool IsSameFileAs(std::string_view path) const;

    void Close();

  private:
    NativeFile file_;
};

// A file written from its start, created when nothing is there, and replacing the file of that
// name when one is: its old bytes are written over, and those after the new ones are cut off
// when the writer is closed or given up. No one else may write it meanwhile where the system
// can say so. Every failure throws IoError.
class ByteWriter {
  public:
    explicit ByteWriter(std::string_view path);
    // Closes a file that was not closed: an abandoned run keeps the bytes the system took before
    // its failure, and the failure that abandoned it is the one reported.
    ~ByteWriter();
    ByteWriter(const ByteWriter&) = delete;
    ByteWriter& operator=(const ByteWriter&) = delete;

    // Room on the disk for the first `size` bytes, which the system then finds in one piece;
    // a shorter file is cut to its length at the close.
    void Reserve(std::uint64_t size);

    // Hands all of `bytes` to the system, as the file's next bytes.
    void Write(std::span<const std::uint8_t> bytes);

    void Close();

  private:
    NativeFile file_;
    std::uint64_t length_ = 0;  // the bytes the system has taken
};

// True when `path` names an existing regular file: not a folder, a device or a pipe.
bool IsExistingFile(std::string_view path);

// The whole contents of a regular file, or nothing when it cannot be read or is none (a pipe
// would block its reader, a device may never end): for readers to which a missing or
// unreadable file is an ordinary case.
std::optional<std::string> TryReadWholeFile(std::string_view path);

}  // namespace holovar::platform
