// Files read and written a buffer at a time, with every operation checked: the system is asked
// once a buffer, and callers work on the bytes in the buffer itself.
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace holovar::platform {

// A HANDLE on Windows, a file descriptor on POSIX.
using NativeFile = std::intptr_t;

// Bytes asked of or handed to the system at once.
inline constexpr std::size_t kByteFileBufferSize = 256 * 1024;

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

    // The next bytes of the file, at least one and at most `most` (which is not 0), or none at
    // the end of the file. They stay in place until the next Read.
    std::span<const std::uint8_t> Read(std::size_t most);

    std::uint64_t Size() const;

    // True when `path` names this very file (through another name or a link, too); false
    // when nothing is there. Throws IoError when the system cannot say.
    bool IsSameFileAs(std::string_view path) const;

    void Close();

  private:
    NativeFile file_;
    std::unique_ptr<std::uint8_t[]> buffer_;
    std::size_t next_ = 0;  // the buffer's bytes from next_ to end_ are still to be read
    std::size_t end_ = 0;
};

// A file written from its start, created when nothing is there, and replacing the file of that
// name when one is: its old bytes are written over, and those after the new ones are cut off
// when the writer is closed or given up. No one else may write it meanwhile where the system
// can say so. Every failure throws IoError.
class ByteWriter {
  public:
    explicit ByteWriter(std::string_view path);
    // Closes a file that was not closed: an abandoned run keeps the bytes written before its
    // failure, and the failure that abandoned it is the one reported.
    ~ByteWriter();
    ByteWriter(const ByteWriter&) = delete;
    ByteWriter& operator=(const ByteWriter&) = delete;

    // Room for the next `count` bytes (at most kByteFileBufferSize), in the buffer; what it
    // held goes to the system first when the room is not there.
    std::span<std::uint8_t> Room(std::size_t count);

    // The first `count` bytes of the last Room are the file's next bytes.
    void Commit(std::size_t count) { filled_ += count; }

    void Close();

  private:
    // Hands the buffered bytes to the system.
    void Flush();

    NativeFile file_;
    std::unique_ptr<std::uint8_t[]> buffer_;
    std::size_t flushed_ = 0;  // the buffer's bytes before it are with the system already
    std::size_t filled_ = 0;
    std::uint64_t length_ = 0;  // the bytes handed to the system
};

// True when `path` names an existing regular file: not a folder, a device or a pipe.
bool IsExistingFile(std::string_view path);

// The whole contents of a regular file, or nothing when it cannot be read or is none (a pipe
// would block its reader, a device may never end): for readers to which a missing or
// unreadable file is an ordinary case.
std::optional<std::string> TryReadWholeFile(std::string_view path);

}  // namespace holovar::platform
