// Files read and written a buffer at a time, with every operation checked: the system reads into
// and writes from the callers' own buffers, so that no byte is copied on the way.
#pragma once

#include <compare>
#include <cstddef>
#include <cstdint>
#include <map>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "platform/io_error.h"

namespace holovar::platform {

// A HANDLE on Windows, a file descriptor on POSIX.
using NativeFile = std::intptr_t;

// The error of an input that is no regular file: a pipe, a device or a socket.
inline constexpr std::string_view kNotARegularFileText = "Not a regular file";

// The error of a copy whose name holds its own input, through another name or a link too.
inline constexpr std::string_view kOutputIsInputText = "Output file is the input file";

// Which file of which volume (device) a file is.
struct FileIdentity {
    std::uint64_t volume = 0;
    std::uint64_t index = 0;
    auto operator<=>(const FileIdentity&) const = default;
};

// The files that a front end's runs read, by identity, each with its name as the front end
// names it: no copy of any of the runs replaces one of them.
class InputFiles {
  public:
    // The file that `path` names now, a link followed; nothing when nothing is there.
    void Add(std::string_view path, std::string_view name);
    void Add(FileIdentity identity, std::string_view name);

    // The name of the input that `identity` is; none when it is none of them.
    const std::string* NameOf(FileIdentity identity) const;
    // True when `path` names one of them now, a link followed.
    bool Holds(std::string_view path) const;

    // Throws IoError ("Output file is the input file", its name the other file) when
    // `identity` is one.
    void Refuse(FileIdentity identity) const;

  private:
    std::map<FileIdentity, std::string> names_;
};

// What a copy does where its name holds a character device or a named pipe, or a link to one.
enum class AtAStream {
    kRefuse,     // a name that the program chose: the copy is refused, with an error naming it
    kWriteInto,  // a name that the user gave: the copy is written into it, as cp does
};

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

// A file open for reading, with what a run asks of it, learnt as it is opened: the identity
// holds while it is open; the size and the permission bits are those it had then.
struct OpenedFile {
    NativeFile file = kNoFile;
    std::uint64_t size = 0;
    // None for what no name can hold, such as a pipe or a console on Windows.
    std::optional<FileIdentity> identity;
    // The permission bits that its copy gets where files have them: its own for a regular
    // file, a new file's for a pipe or a terminal.
    std::uint32_t copy_mode = 0666;
    // The group that those bits give to, where files have groups: none for a pipe or a terminal.
    std::optional<std::uint32_t> group;
};

// An existing regular file for reading, or with `streams_too` also a named pipe or a
// character device, which may wait for a writer; anything else is refused at once, without
// waiting on it.
OpenedFile OpenForReading(std::string_view path, bool streams_too);
// A file opened already, such as standard input, which is released when this fails; a folder
// is refused.
OpenedFile Describe(NativeFile file);
// The identity of the open file when it is a regular file.
std::optional<FileIdentity> RegularFileIdentity(NativeFile file);
// The identity of the file that `path` names, a link followed; none when nothing is there.
std::optional<FileIdentity> IdentityOf(std::string_view path);
// Up to `size` bytes; 0 at the end of the file.
std::size_t ReadSome(NativeFile file, std::uint8_t* buffer, std::size_t size);
// At least one of the `count` bytes; how many the system took.
std::size_t WriteSome(NativeFile file, const std::uint8_t* bytes, std::size_t count);
// Both release the file; only the first reports a failure.
void CloseChecked(NativeFile file);
void Release(NativeFile file);

// A new file being written beside the name it is to take, which meanwhile keeps what it held;
// or the stream that the name holds, written into.
struct PendingFile {
    std::string path;  // the name it is to take
    NativeFile file = kNoFile;
    NativeFile folder = kNoFile;  // the folder of `path`, open while the file is written
    std::string in_folder;        // on Windows `path` by the folder's own path, as it was opened
    std::string temporary;        // its own name in the folder while it has one, else empty
    std::optional<FileIdentity> identity;  // its own, while it has a name
    std::uint64_t written = 0;             // the bytes the system has taken
    std::uint64_t reserved = 0;            // the room reserved on the disk ahead of them
    bool stream = false;                   // a device or a pipe that the name holds
    std::optional<FileIdentity> original;  // of the file copied
    const InputFiles* inputs = nullptr;    // the other files that the front end reads
};

// The name, without a folder, of the hidden file of a copy named `name` in the making:
// ".dopis2.txt.holovar-partial", and for `attempt` over 0 a random number after it, for a
// name that another run has in use. A name of more than 200 bytes is not repeated: a number
// made of it stands in its place.
std::string HiddenNameFor(std::string_view name, unsigned attempt);

// Created empty in the folder of `path`, never through a link, with the permissions that a
// copy of `original` gets, for the same group where the system allows it, else without the
// group's. Refuses at once a `path` that it could not replace: a folder, a read-only file, the
// original or one of `inputs`, a socket or a block device, a device or a pipe as
// `at_a_stream` says (or opens that for writing), and on Windows a file that another program
// holds open or a name that Windows keeps for a device.
PendingFile CreateBeside(std::string_view path, const OpenedFile& original,
                         const InputFiles* inputs, AtAStream at_a_stream);
// Closes the file and gives it its name in one step, replacing whatever had that name (a link
// itself, never the file it points to), unless that is now the original or another input. On
// failure the name keeps what it held.
void PutInPlace(PendingFile& pending);
// Room on the disk for the file's first `size` bytes before they are written; where the system
// makes the file that long for it, PutInPlace cuts off the room that the bytes did not take.
void Reserve(PendingFile& pending, std::uint64_t size);
// Releases the file and removes it, leaving the name as it was.
void Discard(PendingFile& pending) noexcept;

}  // namespace detail

// Where a copy's bytes go: a file, or the standard output of a filter.
class ByteSink {
  public:
    // Hands all of `bytes` to the system; throws IoError when it takes them not.
    virtual void Write(std::span<const std::uint8_t> bytes) = 0;

    // The identity of the regular file that the bytes go into, which then must not be an input.
    virtual std::optional<FileIdentity> RegularFileIdentity() const { return std::nullopt; }

  protected:
    ~ByteSink() = default;
};

// An existing regular file opened for reading at its start; others may read it but not write it
// meanwhile where the system can say so, unless another program has it open for writing
// already. Every failure throws IoError, which names the file.
class ByteReader {
  public:
    explicit ByteReader(std::string_view path);
    // With `streams_too`, a named pipe or a character device is read too, to its end, as
    // standard input is; its open waits for a writer.
    ByteReader(std::string_view path, bool streams_too);
    // Takes over a file opened already, such as standard input's own handle.
    explicit ByteReader(NativeFile file);
    ~ByteReader();
    ByteReader(const ByteReader&) = delete;
    ByteReader& operator=(const ByteReader&) = delete;

    // The next bytes of the file into the start of `buffer`, which is not empty: at least one,
    // as many as the system gives at once, or none at the end of the file. Their count.
    std::size_t Read(std::span<std::uint8_t> buffer);

    // Its size as it was opened; 0 for a stream.
    std::uint64_t Size() const { return opened_.size; }

    // Which file it is; none for what no name holds, such as a pipe or a console on Windows.
    std::optional<FileIdentity> Identity() const { return opened_.identity; }

    void Close();

  private:
    friend class ByteWriter;
    std::string path_;
    detail::OpenedFile opened_;
};

// The copy of an open file, written beside the name it is to take and put in place only once
// it is whole: until then, and whenever the copy fails or is given up, that name keeps what it
// held, and no file of the copy is left behind. Every step is taken in the folder of the name as
// it was opened first, so that a link swapped into the path meanwhile changes nothing. A name
// that holds the original or one of `inputs` is never replaced. On POSIX the copy gets the
// access ACL of an original that has one where the file system keeps ACLs (else no more than
// its owner's bits), or else the permissions of an original that is a regular file, for its
// group (or none for a group where it cannot have that one), else those of a new file, as the
// umask allows; on Windows those of its folder. No one else may write it meanwhile where the
// system can say so. A device or a pipe at the name is written into, or refused, as
// `at_a_stream` says; it is never replaced. Every failure throws IoError, which names the copy.
class ByteWriter final : public ByteSink {
  public:
    ByteWriter(std::string_view path, const ByteReader& original,
               const InputFiles* inputs = nullptr, AtAStream at_a_stream = AtAStream::kRefuse);
    // Removes a copy that was not put in place.
    ~ByteWriter();
    ByteWriter(const ByteWriter&) = delete;
    ByteWriter& operator=(const ByteWriter&) = delete;

    // Room on the disk for the first `size` bytes, which the system then finds in one piece;
    // a shorter copy is cut to its length as it is put in place.
    void Reserve(std::uint64_t size);

    // Hands all of `bytes` to the system, as the file's next bytes.
    void Write(std::span<const std::uint8_t> bytes) override;

    // Closes the copy and gives it its name in one step, replacing what had that name; a
    // stream is only closed.
    void PutInPlace();

    // True when the name holds a device or a pipe that the copy is written into.
    bool IsStream() const { return pending_.stream; }

  private:
    detail::PendingFile pending_;
};

// True when `path` names an existing regular file: not a folder, a device or a pipe.
bool IsExistingFile(std::string_view path);

// The whole contents of a regular file, or nothing when it cannot be read or is none (a pipe
// would block its reader, a device may never end): for readers to which a missing or
// unreadable file is an ordinary case.
std::optional<std::string> TryReadWholeFile(std::string_view path);

}  // namespace holovar::platform
