// The system's half of the byte files, private to platform/: what byte_file_posix.cpp and
// byte_file_win32.cpp give the portable byte_file.cpp, and the standard streams' terminal.cpp.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "platform/native_file.h"

namespace holovar::platform {

// Of byte_file.h, which the system halves include for what they do with them.
class InputFiles;
enum class AtAStream;

}  // namespace holovar::platform

namespace holovar::platform::detail {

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

}  // namespace holovar::platform::detail
