// Byte files over POSIX file descriptors. A copy is written into a file without a name in its
// folder (O_TMPFILE), which a killed run leaves to the system to remove, and is given its name
// only at the end; file systems without such files get a hidden name instead.
#include <fcntl.h>
#include <stdio.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <optional>
#include <string>
#include <utility>

#include "platform/byte_file.h"
#include "platform/file_calls_posix.h"
#include "platform/io_error.h"
#include "platform/path_parts.h"

namespace holovar::platform {

namespace {

int Descriptor(NativeFile file) { return static_cast<int>(file); }

// What a run asks of the open file `fd`, from its status.
detail::OpenedFile Opened(int fd, const struct stat& status) {
    // A regular file's permission bits, which the copy's open masks with the umask, as cp
    // does. A pipe, a terminal or a device has none that a file should take.
    const bool regular = S_ISREG(status.st_mode);
    return {fd, static_cast<std::uint64_t>(status.st_size),
            detail::FileIdentity{static_cast<std::uint64_t>(status.st_dev),
                                 static_cast<std::uint64_t>(status.st_ino)},
            regular ? status.st_mode & 0777 : 0666,
            regular ? std::optional<std::uint32_t>(status.st_gid) : std::nullopt};
}

// The group bits of a copy are for the original's group. A new file belongs to the creator's
// group (or its folder's), so the copy is given the original's group, and where the system
// does not give it that one (to a user of no such group, a group that a user namespace does
// not map, a file system without groups), it loses its group bits: it is never open to more
// people than the original.
void KeepTheGroupsBits(int fd, const detail::OpenedFile& original) {
    if (!original.group) return;
    struct stat status {};
    if (file_calls::Fstat(fd, &status) != 0) ThrowLastIoError();
    if (status.st_gid == *original.group) return;
    if (file_calls::Fchown(fd, static_cast<gid_t>(*original.group)) == 0) return;
    if (file_calls::Fchmod(fd, status.st_mode & 0707) != 0) ThrowLastIoError();
}

// The new file of `pending` given the group bits of a copy of `original`; on failure it is
// removed.
detail::PendingFile WithTheGroupsBits(detail::PendingFile pending,
                                      const detail::OpenedFile& original) {
    try {
        KeepTheGroupsBits(Descriptor(pending.file), original);
    } catch (const IoError&) {
        detail::Discard(pending);
        throw;
    }
    return pending;
}

// The descriptor, or -1 with errno set.
int OpenRetried(const std::string& path, int flags, mode_t mode) {
    int fd;
    do {
        fd = file_calls::Open(path.c_str(), flags | O_CLOEXEC, mode);
    } while (fd < 0 && errno == EINTR);
    return fd;
}

[[noreturn]] void ThrowAndRelease(int code, int fd) {
    file_calls::Close(fd);
    ThrowIoError(static_cast<std::uint32_t>(code));
}

// Throws unless `path` is free or holds something that a new file may replace: a file that
// this process may write, a link, or any other non-folder.
void CheckReplaceable(const std::string& path) {
    struct stat status {};
    if (file_calls::Lstat(path.c_str(), &status) != 0) {
        if (errno == ENOENT) return;
        ThrowLastIoError();
    }
    if (S_ISDIR(status.st_mode)) ThrowIoError(EISDIR);
    // A rename would replace a read-only file too, but its owner made it so to keep it.
    if (S_ISREG(status.st_mode) && file_calls::AccessForWriting(path.c_str()) != 0) {
        ThrowLastIoError();
    }
}

// Gives the open file without a name the name `name`, which must be free: a link replaces
// nothing. False, with errno set, on failure (EEXIST when something has that name).
bool LinkUnnamed(const detail::PendingFile& pending, const std::string& name) {
    const int fd = Descriptor(pending.file);
    if (file_calls::LinkOpenFile(fd, name.c_str()) == 0) return true;
    // Linux before 6.10 links an open file by itself only for a process that may search every
    // folder (CAP_DAC_READ_SEARCH), and says ENOENT to others; through /proc it links it for
    // anyone, at the cost of walking /proc's path.
    if (errno != ENOENT) return false;
    const std::string open_file = "/proc/self/fd/" + std::to_string(fd);
    return file_calls::Link(open_file.c_str(), name.c_str()) == 0;
}

// Gives the open file without a name a hidden name of its own; false, with errno set, on failure.
bool NameUnnamed(detail::PendingFile& pending) {
    for (;;) {
        std::string temporary = detail::TemporaryNameBeside(pending.path);
        if (LinkUnnamed(pending, temporary)) {
            pending.temporary = std::move(temporary);
            return true;
        }
        if (errno != EEXIST) return false;
    }
}

// Puts the named file in place. An exchange with what the name holds is tried first: ext4
// writes a file renamed over another back to the disk at once, which makes replacing a copy
// cost more than writing a new one; it does not for an exchange.
void Replace(detail::PendingFile& pending) {
    const char* from = pending.temporary.c_str();
    const char* to = pending.path.c_str();
    if (file_calls::Rename(from, to, RENAME_EXCHANGE) == 0) {
        // The temporary name now holds what the copy replaced.
        if (file_calls::Unlink(from) == 0) {
            pending.temporary.clear();
            return;
        }
        const int code = errno;
        // The name gets back what it held, and the copy goes; should that fail too, what the
        // copy replaced stays under the temporary name rather than be lost.
        if (file_calls::Rename(from, to, RENAME_EXCHANGE) != 0) pending.temporary.clear();
        ThrowIoError(static_cast<std::uint32_t>(code));
    }
    // Nothing there to exchange with, or a file system that cannot exchange.
    if (errno != ENOENT && errno != EINVAL) ThrowLastIoError();
    if (file_calls::Rename(from, to, 0) != 0) ThrowLastIoError();
    pending.temporary.clear();
}

}  // namespace

namespace detail {

OpenedFile OpenForReading(std::string_view path) {
    // Not blocking at the open of a pipe, and no terminal taken as this process's own; the
    // flag changes nothing for the regular file that alone goes on.
    const int fd = OpenRetried(std::string(path), O_RDONLY | O_NONBLOCK | O_NOCTTY, 0);
    if (fd < 0) ThrowLastIoError();
    struct stat status {};
    if (file_calls::Fstat(fd, &status) != 0) ThrowAndRelease(errno, fd);
    if (S_ISDIR(status.st_mode)) ThrowAndRelease(EISDIR, fd);
    if (!S_ISREG(status.st_mode)) {
        file_calls::Close(fd);
        throw IoError(std::string(kNotARegularFileText), 0);
    }
    // Only a hint for the read-ahead, which a file read in one call has no use for; the reading
    // works the same without it.
    if (status.st_size > static_cast<off_t>(kByteFileBufferSize)) {
        (void)::posix_fadvise(fd, 0, 0, POSIX_FADV_SEQUENTIAL);
    }
    return Opened(fd, status);
}

OpenedFile Describe(NativeFile file) {
    struct stat status {};
    if (file_calls::Fstat(Descriptor(file), &status) != 0) ThrowAndRelease(errno, Descriptor(file));
    return Opened(Descriptor(file), status);
}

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
    if (written == 0) ThrowIoError(ENOSPC);
    return static_cast<std::size_t>(written);
}

// The room is reserved by making the file that long, which PutInPlace undoes for a copy that
// came out shorter.
void Reserve(PendingFile& pending, std::uint64_t size) {
    if (size == 0) return;
    int result;
    do {
        result = file_calls::Fallocate(Descriptor(pending.file), static_cast<off_t>(size));
    } while (result != 0 && errno == EINTR);
    if (result != 0) ThrowLastIoError();
    pending.reserved = size;
}

bool IsSameFile(const OpenedFile& file, std::string_view path) {
    struct stat other {};
    if (file_calls::Stat(std::string(path).c_str(), &other) != 0) {
        // Nothing there cannot be this open file. Any other failure leaves the question open.
        if (errno == ENOENT || errno == ENOTDIR) return false;
        ThrowLastIoError();
    }
    return file.identity == FileIdentity{static_cast<std::uint64_t>(other.st_dev),
                                         static_cast<std::uint64_t>(other.st_ino)};
}

// A failed close still releases the descriptor.
void CloseChecked(NativeFile file) {
    if (file_calls::Close(Descriptor(file)) != 0) ThrowLastIoError();
}

void Release(NativeFile file) { file_calls::Close(Descriptor(file)); }

PendingFile CreateBeside(std::string_view path, const OpenedFile& original) {
    PendingFile pending;
    pending.path = path;
    CheckReplaceable(pending.path);
    const auto mode = static_cast<mode_t>(original.copy_mode);
    std::string folder(DirectoryPart(path));
    if (folder.empty()) folder = ".";
    pending.file = OpenRetried(folder, O_TMPFILE | O_WRONLY, mode);
    if (pending.file >= 0) return WithTheGroupsBits(std::move(pending), original);
    // Where the file system has no files without a name, a hidden one that says what it is.
    if (errno != EOPNOTSUPP && errno != EISDIR && errno != EINVAL) ThrowLastIoError();
    for (;;) {
        std::string temporary = TemporaryNameBeside(path);
        pending.file = OpenRetried(temporary, O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW, mode);
        if (pending.file >= 0) {
            pending.temporary = std::move(temporary);
            return WithTheGroupsBits(std::move(pending), original);
        }
        if (errno != EEXIST) ThrowLastIoError();
    }
}

void PutInPlace(PendingFile& pending) {
    if (pending.reserved > pending.written) {
        int result;
        do {
            result = file_calls::Ftruncate(Descriptor(pending.file),
                                           static_cast<off_t>(pending.written));
        } while (result != 0 && errno == EINTR);
        if (result != 0) ThrowLastIoError();
    }
    if (pending.temporary.empty()) {
        // A free name is given to the copy at once, by the link that fails rather than replace
        // anything: one change to the folder, where a hidden name and its rename make three.
        if (LinkUnnamed(pending, pending.path)) {
            if (file_calls::Close(Descriptor(std::exchange(pending.file, kNoFile))) != 0) {
                // A close that fails, where a file system writes the file back at its close,
                // frees the name again, as it was.
                const int code = errno;
                file_calls::Unlink(pending.path.c_str());
                ThrowIoError(static_cast<std::uint32_t>(code));
            }
            return;
        }
        if (errno != EEXIST || !NameUnnamed(pending)) ThrowLastIoError();
        CloseChecked(std::exchange(pending.file, kNoFile));
    } else {
        CloseChecked(std::exchange(pending.file, kNoFile));
        // The same for the hidden name of a file system without files without a name; one
        // that cannot rename without replacing says EINVAL.
        if (file_calls::Rename(pending.temporary.c_str(), pending.path.c_str(), RENAME_NOREPLACE) ==
            0) {
            pending.temporary.clear();
            return;
        }
        if (errno != EEXIST && errno != EINVAL) ThrowLastIoError();
    }
    CheckReplaceable(pending.path);
    Replace(pending);
}

void Discard(PendingFile& pending) noexcept {
    if (pending.file != kNoFile) Release(std::exchange(pending.file, kNoFile));
    if (!pending.temporary.empty()) file_calls::Unlink(pending.temporary.c_str());
    pending.temporary.clear();
}

}  // namespace detail

bool IsExistingFile(std::string_view path) {
    struct stat status {};
    return file_calls::Stat(std::string(path).c_str(), &status) == 0 && S_ISREG(status.st_mode);
}

}  // namespace holovar::platform
