// Files read and written a buffer at a time, with every operation checked: the system reads into
// and writes from the callers' own buffers, so that no byte is copied on the way.
#pragma once

#include <cstddef>
#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "platform/io_error.h"
#include "platform/native_file.h"

namespace holovar::platform {

// The error of an input that is no regular file: a pipe, a device or a socket.
inline constexpr std::string_view kNotARegularFileText = "Not a regular file";

// The error of a copy whose name holds its own input, through another name or a link too.
inline constexpr std::string_view kOutputIsInputText = "Output file is the input file";

// The error of a name that Windows keeps for a device, as input or as the copy's name: {} stands
// for the name.
inline constexpr std::string_view kReservedNameText = "The name {} is reserved for a device";

// The errors of a copy's name that holds what no copy replaces.
inline constexpr std::string_view kIsADeviceText = "Is a device, which a copy never replaces";
inline constexpr std::string_view kIsANamedPipeText =
    "Is a named pipe, which a copy never replaces";
inline constexpr std::string_view kIsASocketText = "Is a socket, which a copy never replaces";
inline constexpr std::string_view kIsABlockDeviceText =
    "Is a block device, which a copy never replaces";
inline constexpr std::string_view kIsAnOpenFileLinkText =
    "Is a link to an open file of a process, which a copy never replaces";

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
// The system's half of the byte files, in byte_file_system.h.
struct OpenedFile;
struct PendingFile;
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
    std::uint64_t Size() const;

    // Which file it is; none for what no name holds, such as a pipe or a console on Windows.
    std::optional<FileIdentity> Identity() const;

    void Close();

  private:
    friend class ByteWriter;
    std::string path_;
    std::unique_ptr<detail::OpenedFile> opened_;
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
    bool IsStream() const;

  private:
    std::unique_ptr<detail::PendingFile> pending_;
};

// True when `path` names an existing regular file: not a folder, a device or a pipe.
bool IsExistingFile(std::string_view path);

// True when `path` is a link to a process's open file, as /dev/stdin is: what it leads to has
// no folder of its own, beside which a copy could go. Never on Windows, which has no such links.
bool IsLinkToAnOpenFile(std::string_view path);

// The whole contents of a regular file, or nothing when it cannot be read or is none (a pipe
// would block its reader, a device may never end): for readers to which a missing or
// unreadable file is an ordinary case.
std::optional<std::string> TryReadWholeFile(std::string_view path);

}  // namespace holovar::platform
