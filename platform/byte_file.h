// Files of single bytes with every operation checked. Each file keeps a buffer, so a caller
// reads and writes one byte at a time while the system is asked once a buffer.
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace holovar::platform {

// A HANDLE on Windows, a file descriptor on POSIX.
using NativeFile = std::intptr_t;

// Bytes asked of or handed to the system at once.
inline constexpr std::size_t kByteFileBufferSize = 64 * 1024;

// An existing file opened for reading at its start; others may read it but not write it
// meanwhile where the system can say so. Every failure throws IoError.
class ByteReader {
  public:
    explicit ByteReader(std::string_view path);
    ~ByteReader();
    ByteReader(const ByteReader&) = delete;
    ByteReader& operator=(const ByteReader&) = delete;

    bool AtEnd() { return next_ == end_ && !Refill(); }

    // Call only when AtEnd() is false.
    std::uint8_t Read() { return *next_++; }

    std::uint64_t Size() const;

    // True when `path` names this very file (through another name or a link, too); false
    // when nothing is there. Throws IoError when the system cannot say.
    bool IsSameFileAs(std::string_view path) const;

    void Close();

  private:
    // Fills the buffer from the file; false at the end of the file.
    bool Refill();

    NativeFile file_;
    std::unique_ptr<std::uint8_t[]> buffer_;
    const std::uint8_t* next_ = nullptr;
    const std::uint8_t* end_ = nullptr;
};

// A file created for writing, replacing any file of that name; no one else may write it
// meanwhile where the system can say so. Every failure throws IoError.
class ByteWriter {
  public:
    explicit ByteWriter(std::string_view path);
    // Closes a file that was not closed: an abandoned run keeps the bytes written before
    // its failure, and the failure that abandoned it is the one reported.
    ~ByteWriter();
    ByteWriter(const ByteWriter&) = delete;
    ByteWriter& operator=(const ByteWriter&) = delete;

    void Write(std::uint8_t byte) {
        if (next_ == end_) Flush();
        *next_++ = byte;
    }

    void Close();

  private:
    // Hands the buffered bytes to the system.
    void Flush();

    NativeFile file_;
    std::unique_ptr<std::uint8_t[]> buffer_;
    std::uint8_t* flushed_ = nullptr;  // bytes before it are with the system already
    std::uint8_t* next_ = nullptr;
    std::uint8_t* end_ = nullptr;
};

// True when `path` names an existing file that is not a folder.
bool IsExistingFile(std::string_view path);

// The whole contents of a file, or nothing when it cannot be read: for readers to which a
// missing or unreadable file is an ordinary case.
std::optional<std::string> TryReadWholeFile(std::string_view path);

}  // namespace holovar::platform
