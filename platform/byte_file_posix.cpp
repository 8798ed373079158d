// Byte files over POSIX file descriptors. A copy is written into a file without a name in its
// folder (O_TMPFILE), which a killed run leaves to the system to remove, and is given its name
// only at the end; file systems without such files get a hidden name instead. Every step of a
// copy is taken relative to its folder, opened once.
#include <fcntl.h>
#include <stdio.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "platform/byte_file.h"
#include "platform/byte_file_system.h"
#include "platform/file_calls_posix.h"
#include "platform/io_error.h"
#include "platform/path_parts.h"
#include "platform/retry_after_signal_posix.h"

namespace holovar::platform {

namespace {

int Descriptor(NativeFile file) { return static_cast<int>(file); }

FileIdentity IdentityFrom(const struct stat& status) {
    return {static_cast<std::uint64_t>(status.st_dev), static_cast<std::uint64_t>(status.st_ino)};
}

// What a run asks of the open file `fd`, from its status.
detail::OpenedFile Opened(int fd, const struct stat& status) {
    // A regular file's permission bits, which the copy's open masks with the umask, as cp
    // does. A pipe, a terminal or a device has none that a file should take.
    const bool regular = S_ISREG(status.st_mode);
    return {fd, static_cast<std::uint64_t>(status.st_size), IdentityFrom(status),
            regular ? status.st_mode & 0777 : 0666,
            regular ? std::optional<std::uint32_t>(status.st_gid) : std::nullopt};
}

// True for the errors of a file system that lacks an optional call, or the kind of use asked
// for: the next way is taken, never an error.
bool LacksTheCall(int code) { return code == EOPNOTSUPP || code == ENOSYS || code == EINVAL; }

// The descriptor, or -1 with errno set.
int OpenRetried(const std::string& path, int flags, mode_t mode) {
    return RetryAfterSignal(-1, file_calls::Open, path.c_str(), flags | O_CLOEXEC, mode);
}

int OpenAtRetried(int folder, const std::string& name, int flags, mode_t mode) {
    return RetryAfterSignal(-1, file_calls::OpenAt, folder, name.c_str(), flags | O_CLOEXEC, mode);
}

[[noreturn]] void ThrowAndRelease(int code, int fd) {
    file_calls::Close(fd);
    ThrowIoError(static_cast<std::uint32_t>(code));
}

int FolderOf(const detail::PendingFile& pending) { return Descriptor(pending.folder); }

// The copy's name without its folder.
std::string NameOf(const detail::PendingFile& pending) {
    return pending.path.substr(DirectoryPart(pending.path).size());
}

// Throws when `identity` is the original or another of the front end's inputs.
void RefuseAnInput(const detail::PendingFile& pending, FileIdentity identity) {
    if (pending.original == identity) throw IoError(std::string(kOutputIsInputText), 0);
    if (pending.inputs != nullptr) pending.inputs->Refuse(identity);
}

// Throws for what no copy replaces, and no copy is written into as a stream: a socket or a
// block device; and, unless `streams` are written into, a character device or a named pipe.
void RefuseWhatIsNoFile(mode_t mode, AtAStream streams) {
    const auto refuse = [](std::string_view text) { throw IoError(std::string(text), 0); };
    if (S_ISSOCK(mode)) refuse(kIsASocketText);
    if (S_ISBLK(mode)) refuse(kIsABlockDeviceText);
    if (streams == AtAStream::kWriteInto) return;
    if (S_ISCHR(mode)) refuse(kIsADeviceText);
    if (S_ISFIFO(mode)) refuse(kIsANamedPipeText);
}

bool IsStream(mode_t mode) { return S_ISCHR(mode) || S_ISFIFO(mode); }

// Whether `name` in `folder` is a link into /proc, to a process's open file, as /dev/stderr is;
// false for what is no link, or is gone.
bool LeadsToAnOpenFile(int folder, const char* name) {
    constexpr std::string_view kProcess = "/proc/";
    char text[kProcess.size()];
    const ssize_t length = file_calls::ReadLinkAt(folder, name, text, sizeof text);
    if (length < 0) {
        if (errno == ENOENT || errno == EINVAL) return false;
        ThrowLastIoError();
    }
    return std::string_view(text, static_cast<std::size_t>(length)) == kProcess;
}

enum class NameHolds { kNothing, kReplaceable, kStream };

// What the copy's name holds now; throws for what it must not replace: a folder, the original
// or another input (also through a link), a read-only file, and what is no file.
NameHolds Examine(const detail::PendingFile& pending, const std::string& name, AtAStream streams) {
    struct stat own {};
    if (file_calls::StatAt(FolderOf(pending), name.c_str(), &own, AT_SYMLINK_NOFOLLOW) != 0) {
        if (errno == ENOENT) return NameHolds::kNothing;
        ThrowLastIoError();
    }
    if (S_ISDIR(own.st_mode)) ThrowIoError(EISDIR);
    // A link into /proc, as /dev/stderr is, leads to an open file or to a closed one: replacing
    // it would reach no file, and take the name from every other program. A stream it leads to
    // is written into. Gone or changed since, the name is looked at again where it is replaced.
    const auto refuse_an_open_file_link = [&] {
        if (LeadsToAnOpenFile(FolderOf(pending), name.c_str())) {
            throw IoError(std::string(kIsAnOpenFileLinkText), 0);
        }
    };
    struct stat target = own;
    // A link is replaced itself; one that leads nowhere, or to a folder, is replaced as it is.
    if (S_ISLNK(own.st_mode) &&
        file_calls::StatAt(FolderOf(pending), name.c_str(), &target, 0) != 0) {
        refuse_an_open_file_link();
        return NameHolds::kReplaceable;
    }
    RefuseAnInput(pending, IdentityFrom(target));
    RefuseWhatIsNoFile(target.st_mode, streams);
    if (IsStream(target.st_mode)) return NameHolds::kStream;
    if (S_ISLNK(own.st_mode)) refuse_an_open_file_link();
    // A rename would replace a read-only file too, but its owner made it so to keep it. The
    // name may have changed since: gone, it is free.
    if (S_ISREG(own.st_mode) &&
        file_calls::AccessForWritingAt(FolderOf(pending), name.c_str()) != 0) {
        if (errno == ENOENT) return NameHolds::kNothing;
        ThrowLastIoError();
    }
    return NameHolds::kReplaceable;
}

// Opens the device or pipe that the copy's name holds for writing, as cp does: no file is
// created or emptied, and the open of a pipe waits for its reader. False when the name holds
// a file by now, which the copy then replaces as any.
bool OpenStream(detail::PendingFile& pending, const std::string& name) {
    const int fd = OpenAtRetried(FolderOf(pending), name, O_WRONLY | O_NOCTTY, 0);
    if (fd < 0) ThrowLastIoError();
    struct stat status {};
    if (file_calls::Fstat(fd, &status) != 0) ThrowAndRelease(errno, fd);
    if (!IsStream(status.st_mode)) {
        detail::Release(fd);
        return false;
    }
    pending.file = fd;
    pending.stream = true;
    RefuseAnInput(pending, IdentityFrom(status));
    return true;
}

// The access ACL of the open file `fd`; none where it has none, or its file system keeps none.
std::optional<std::vector<char>> AccessAcl(int fd) {
    // Its size asked first: nearly every file has none, and then nothing is allocated.
    for (;;) {
        const ssize_t size = file_calls::GetAccessAcl(fd, nullptr, 0);
        if (size < 0) {
            if (errno == ENODATA || errno == EOPNOTSUPP) return std::nullopt;
            ThrowLastIoError();
        }
        std::vector<char> acl(static_cast<std::size_t>(size));
        const ssize_t read = file_calls::GetAccessAcl(fd, acl.data(), acl.size());
        if (read >= 0) {
            acl.resize(static_cast<std::size_t>(read));
            return acl;
        }
        // Changed meanwhile.
        if (errno != ERANGE) ThrowLastIoError();
    }
}

// The permissions of a copy of `original`, the new file `created`. The group bits are for the
// original's group. A new file belongs to the creator's group (or its folder's), so the copy
// is given the original's group, and where the system does not give it that one (to a user of
// no such group, a group that a user namespace does not map, a file system without groups), it
// loses its group bits. An original's access ACL (a user shut out, another let in) goes with
// the copy too; where the copy cannot have it, the copy keeps only its owner's bits. So it is
// never open to more people than the original.
void GivePermissions(const detail::PendingFile& pending, const detail::OpenedFile& original,
                     const struct stat& created) {
    if (!original.group) return;
    const int fd = Descriptor(pending.file);
    const bool group_kept = created.st_gid == *original.group ||
                            file_calls::Fchown(fd, static_cast<gid_t>(*original.group)) == 0;
    const std::optional<std::vector<char>> acl = AccessAcl(Descriptor(original.file));
    if (acl && group_kept) {
        if (file_calls::SetAccessAcl(fd, acl->data(), acl->size()) == 0) return;
        if (!LacksTheCall(errno)) ThrowLastIoError();
    }
    if (!acl && group_kept) return;
    if (file_calls::Fchmod(fd, created.st_mode & (acl ? 0700 : 0707)) != 0) ThrowLastIoError();
}

// Locks the new file against a later run that would take it for a killed run's, and makes sure
// that its hidden name, if it has one, still holds it: such a run may have removed it between
// its creation and the lock. False when it does not. Where the file system has no locks, no
// run removes the file either.
bool HoldAsLive(const detail::PendingFile& pending) {
    if (file_calls::LockWhole(Descriptor(pending.file), F_WRLCK) != 0) return errno != EAGAIN;
    if (pending.temporary.empty()) return true;
    struct stat named {};
    if (file_calls::StatAt(FolderOf(pending), pending.temporary.c_str(), &named,
                           AT_SYMLINK_NOFOLLOW) != 0) {
        if (errno == ENOENT) return false;
        ThrowLastIoError();
    }
    return IdentityFrom(named) == pending.identity;
}

// Removes the file at the hidden name `hidden` when a killed run left it: a regular file that
// no live run holds a lock on, and no input. False when it is none such.
bool RemoveIfStale(const detail::PendingFile& pending, const std::string& hidden) {
    const int fd =
        OpenAtRetried(FolderOf(pending), hidden, O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY, 0);
    if (fd < 0) return false;
    bool removed = false;
    struct stat status {};
    if (file_calls::Fstat(fd, &status) == 0 && S_ISREG(status.st_mode) &&
        pending.original != IdentityFrom(status) &&
        (pending.inputs == nullptr || pending.inputs->NameOf(IdentityFrom(status)) == nullptr) &&
        file_calls::LockWhole(fd, F_RDLCK) == 0) {
        // Locked, it is the file looked at only while the name still holds it.
        struct stat named {};
        removed = file_calls::StatAt(FolderOf(pending), hidden.c_str(), &named,
                                     AT_SYMLINK_NOFOLLOW) == 0 &&
                  IdentityFrom(named) == IdentityFrom(status) &&
                  file_calls::UnlinkAt(FolderOf(pending), hidden.c_str()) == 0;
    }
    detail::Release(fd);
    return removed;
}

// Gives the copy a hidden name by `take`, which makes that name hold it or fails with errno
// set (EEXIST when something has that name): the copy's own hidden name, once a stale file that
// a killed run left there is gone, else one with a number, for another live run has it.
template <typename Take>
void TakeHiddenName(detail::PendingFile& pending, Take take) {
    const std::string name = NameOf(pending);
    bool stale_removed = false;
    for (unsigned attempt = 0;;) {
        std::string hidden = detail::HiddenNameFor(name, attempt);
        if (take(hidden)) {
            pending.temporary = std::move(hidden);
            return;
        }
        if (errno != EEXIST) ThrowLastIoError();
        if (attempt == 0 && !stale_removed && RemoveIfStale(pending, hidden)) {
            stale_removed = true;
            continue;
        }
        ++attempt;
    }
}

// Where the file system has no files without a name: the copy created under a hidden name.
void CreateHidden(detail::PendingFile& pending, mode_t mode, struct stat& created) {
    TakeHiddenName(pending, [&](const std::string& hidden) {
        const int fd = OpenAtRetried(FolderOf(pending), hidden,
                                     O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW, mode);
        if (fd < 0) return false;
        if (file_calls::Fstat(fd, &created) != 0) {
            const int code = errno;
            file_calls::UnlinkAt(FolderOf(pending), hidden.c_str());
            ThrowAndRelease(code, fd);
        }
        pending.file = fd;
        pending.identity = IdentityFrom(created);
        pending.temporary = hidden;
        if (HoldAsLive(pending)) return true;
        // Another run took it for a killed run's file, and removes it.
        detail::Release(std::exchange(pending.file, detail::kNoFile));
        pending.temporary.clear();
        errno = EEXIST;
        return false;
    });
}

// Gives the open file without a name the name `name`, which must be free: a link replaces
// nothing. False, with errno set, on failure (EEXIST when something has that name).
bool LinkUnnamed(const detail::PendingFile& pending, const std::string& name) {
    const int fd = Descriptor(pending.file);
    if (file_calls::LinkOpenFile(fd, FolderOf(pending), name.c_str()) == 0) return true;
    // Linux before 6.10 links an open file by itself only for a process that may search every
    // folder (CAP_DAC_READ_SEARCH), and says ENOENT to others; through /proc it links it for
    // anyone, at the cost of walking /proc's path.
    if (errno != ENOENT && errno != EPERM && !LacksTheCall(errno)) return false;
    const std::string open_file = "/proc/self/fd/" + std::to_string(fd);
    return file_calls::Link(open_file.c_str(), FolderOf(pending), name.c_str()) == 0;
}

// True when the removal of `name` failed as it is gone; else false, with errno as it was.
bool IsGone(int folder, const char* name) {
    if (errno != ENOENT) return false;
    struct stat status {};
    if (file_calls::StatAt(folder, name, &status, AT_SYMLINK_NOFOLLOW) != 0) return true;
    errno = ENOENT;
    return false;
}

// After an exchange the hidden name holds what the copy replaced, which is removed; unless it
// is an input or no file that someone put at the copy's name meanwhile, which gets its name
// back, and the run ends with the error.
void RemoveReplaced(detail::PendingFile& pending, const std::string& name) {
    const int folder = FolderOf(pending);
    const char* hidden = pending.temporary.c_str();
    try {
        struct stat replaced {};
        if (file_calls::StatAt(folder, hidden, &replaced, AT_SYMLINK_NOFOLLOW) == 0) {
            RefuseAnInput(pending, IdentityFrom(replaced));
            if (S_ISDIR(replaced.st_mode)) ThrowIoError(EISDIR);
            RefuseWhatIsNoFile(replaced.st_mode, AtAStream::kRefuse);
        } else if (errno != ENOENT) {
            ThrowLastIoError();
        }
        // Not there: a later run of the same copy took it for a killed run's and removed it.
        if (file_calls::UnlinkAt(folder, hidden) != 0 && !IsGone(folder, hidden)) {
            ThrowLastIoError();
        }
    } catch (const IoError&) {
        // The name gets back what it held, and the copy goes; should that fail too, what the
        // copy replaced stays under the hidden name rather than be lost.
        if (file_calls::RenameAt(folder, hidden, name.c_str(), RENAME_EXCHANGE) != 0) {
            pending.temporary.clear();
        }
        throw;
    }
    pending.temporary.clear();
}

// Puts the named file in place. An exchange with what the name holds is tried first: ext4
// writes a file renamed over another back to the disk at once, which makes replacing a copy
// cost more than writing a new one; it does not for an exchange.
void Replace(detail::PendingFile& pending, const std::string& name) {
    if (file_calls::RenameAt(FolderOf(pending), pending.temporary.c_str(), name.c_str(),
                             RENAME_EXCHANGE) == 0) {
        RemoveReplaced(pending, name);
        return;
    }
    // Nothing there to exchange with, or a file system that cannot exchange.
    if (errno != ENOENT && !LacksTheCall(errno)) ThrowLastIoError();
    if (file_calls::RenameAt(FolderOf(pending), pending.temporary.c_str(), name.c_str(), 0) != 0) {
        ThrowLastIoError();
    }
    pending.temporary.clear();
}

void ReleaseFolder(detail::PendingFile& pending) {
    if (pending.folder != detail::kNoFile) {
        detail::Release(std::exchange(pending.folder, detail::kNoFile));
    }
}

}  // namespace

namespace detail {

OpenedFile OpenForReading(std::string_view path, bool streams_too) {
    // Not blocking at the open of a pipe unless it is to be read, and no terminal taken as this
    // process's own; the flag changes nothing for a regular file.
    const int fd =
        OpenRetried(std::string(path), O_RDONLY | O_NOCTTY | (streams_too ? 0 : O_NONBLOCK), 0);
    if (fd < 0) ThrowLastIoError();
    struct stat status {};
    if (file_calls::Fstat(fd, &status) != 0) ThrowAndRelease(errno, fd);
    if (S_ISDIR(status.st_mode)) ThrowAndRelease(EISDIR, fd);
    if (!S_ISREG(status.st_mode) && !(streams_too && IsStream(status.st_mode))) {
        file_calls::Close(fd);
        throw IoError(std::string(kNotARegularFileText), 0);
    }
    // Only a hint for the read-ahead, which a file read in one call has no use for; the reading
    // works the same without it.
    if (status.st_size > static_cast<off_t>(kByteFileBufferSize)) {
        static_cast<void>(file_calls::AdviseSequential(fd));
    }
    return Opened(fd, status);
}

OpenedFile Describe(NativeFile file) {
    struct stat status {};
    if (file_calls::Fstat(Descriptor(file), &status) != 0) ThrowAndRelease(errno, Descriptor(file));
    if (S_ISDIR(status.st_mode)) ThrowAndRelease(EISDIR, Descriptor(file));
    return Opened(Descriptor(file), status);
}

std::optional<FileIdentity> RegularFileIdentity(NativeFile file) {
    struct stat status {};
    if (file_calls::Fstat(Descriptor(file), &status) != 0 || !S_ISREG(status.st_mode)) {
        return std::nullopt;
    }
    return IdentityFrom(status);
}

std::optional<FileIdentity> IdentityOf(std::string_view path) {
    struct stat status {};
    if (file_calls::Stat(std::string(path).c_str(), &status) != 0) return std::nullopt;
    return IdentityFrom(status);
}

std::size_t ReadSome(NativeFile file, std::uint8_t* buffer, std::size_t size) {
    const ssize_t count = RetryAfterSignal(-1, file_calls::Read, Descriptor(file), buffer, size);
    if (count < 0) ThrowLastIoError();
    return static_cast<std::size_t>(count);
}

std::size_t WriteSome(NativeFile file, const std::uint8_t* bytes, std::size_t count) {
    const ssize_t written = RetryAfterSignal(-1, file_calls::Write, Descriptor(file), bytes, count);
    if (written < 0) ThrowLastIoError();
    // A write that takes nothing would be asked again for ever: the disk has no room for it.
    if (written == 0) ThrowIoError(ENOSPC);
    return static_cast<std::size_t>(written);
}

// The room is reserved by making the file that long, which PutInPlace undoes for a copy that
// came out shorter. It is a hint: where the file system cannot reserve (FUSE, NFS before 4.2),
// the copy is written without; only a real error, such as a full disk, ends the run.
void Reserve(PendingFile& pending, std::uint64_t size) {
    if (size == 0 || pending.stream) return;
    if (RetryAfterSignal(-1, file_calls::Fallocate, Descriptor(pending.file),
                         static_cast<off_t>(size)) == 0) {
        pending.reserved = size;
    } else if (!LacksTheCall(errno)) {
        ThrowLastIoError();
    }
}

// A failed close still releases the descriptor.
void CloseChecked(NativeFile file) {
    if (file_calls::Close(Descriptor(file)) != 0) ThrowLastIoError();
}

void Release(NativeFile file) { file_calls::Close(Descriptor(file)); }

PendingFile CreateBeside(std::string_view path, const OpenedFile& original,
                         const InputFiles* inputs, AtAStream at_a_stream) {
    PendingFile pending;
    pending.path = path;
    pending.original = original.identity;
    pending.inputs = inputs;
    const std::string name = NameOf(pending);
    // "folder/" names no file in it, but the folder.
    if (name.empty()) ThrowIoError(EISDIR);
    std::string folder(DirectoryPart(path));
    if (folder.empty()) folder = ".";
    const int folder_fd = OpenRetried(folder, O_PATH | O_DIRECTORY, 0);
    if (folder_fd < 0) ThrowLastIoError();
    pending.folder = folder_fd;
    try {
        if (Examine(pending, name, at_a_stream) == NameHolds::kStream &&
            OpenStream(pending, name)) {
            return pending;
        }
        const auto mode = static_cast<mode_t>(original.copy_mode);
        struct stat created {};
        const int fd = OpenAtRetried(folder_fd, ".", O_TMPFILE | O_WRONLY, mode);
        if (fd >= 0) {
            pending.file = fd;
            if (file_calls::Fstat(fd, &created) != 0) ThrowLastIoError();
            pending.identity = IdentityFrom(created);
        } else if (errno == EOPNOTSUPP || errno == EISDIR || errno == EINVAL) {
            // A file system without files without a name: a hidden one that says what it is.
            CreateHidden(pending, mode, created);
        } else {
            ThrowLastIoError();
        }
        GivePermissions(pending, original, created);
    } catch (const IoError&) {
        Discard(pending);
        throw;
    }
    return pending;
}

void PutInPlace(PendingFile& pending) {
    if (pending.stream) {
        CloseChecked(std::exchange(pending.file, kNoFile));
        ReleaseFolder(pending);
        return;
    }
    if (pending.reserved > pending.written &&
        RetryAfterSignal(-1, file_calls::Ftruncate, Descriptor(pending.file),
                         static_cast<off_t>(pending.written)) != 0) {
        ThrowLastIoError();
    }
    const std::string name = NameOf(pending);
    if (pending.temporary.empty()) {
        // A free name is given to the copy at once, by the link that fails rather than replace
        // anything: one change to the folder, where a hidden name and its rename make three.
        if (LinkUnnamed(pending, name)) {
            if (file_calls::Close(Descriptor(std::exchange(pending.file, kNoFile))) != 0) {
                // A close that fails, where a file system writes the file back at its close,
                // frees the name again, as it was.
                const int code = errno;
                file_calls::UnlinkAt(FolderOf(pending), name.c_str());
                ThrowIoError(static_cast<std::uint32_t>(code));
            }
            ReleaseFolder(pending);
            return;
        }
        if (errno != EEXIST) ThrowLastIoError();
        Examine(pending, name, AtAStream::kRefuse);
        // Locked before it has a name that another run could take for a killed run's.
        HoldAsLive(pending);
        TakeHiddenName(pending,
                       [&](const std::string& hidden) { return LinkUnnamed(pending, hidden); });
        CloseChecked(std::exchange(pending.file, kNoFile));
    } else {
        CloseChecked(std::exchange(pending.file, kNoFile));
        // The same for the hidden name of a file system without files without a name; one
        // that cannot rename without replacing says EINVAL.
        if (file_calls::RenameAt(FolderOf(pending), pending.temporary.c_str(), name.c_str(),
                                 RENAME_NOREPLACE) == 0) {
            pending.temporary.clear();
            ReleaseFolder(pending);
            return;
        }
        if (errno != EEXIST && !LacksTheCall(errno)) ThrowLastIoError();
        Examine(pending, name, AtAStream::kRefuse);
    }
    Replace(pending, name);
    ReleaseFolder(pending);
}

void Discard(PendingFile& pending) noexcept {
    if (pending.file != kNoFile) Release(std::exchange(pending.file, kNoFile));
    if (!pending.temporary.empty()) {
        // Only while the name holds this copy: once a later run took it for a killed run's, the
        // name may be that run's.
        struct stat named {};
        if (file_calls::StatAt(FolderOf(pending), pending.temporary.c_str(), &named,
                               AT_SYMLINK_NOFOLLOW) == 0 &&
            IdentityFrom(named) == pending.identity) {
            file_calls::UnlinkAt(FolderOf(pending), pending.temporary.c_str());
        }
        pending.temporary.clear();
    }
    ReleaseFolder(pending);
}

}  // namespace detail

bool IsExistingFile(std::string_view path) {
    struct stat status {};
    return file_calls::Stat(std::string(path).c_str(), &status) == 0 && S_ISREG(status.st_mode);
}

bool IsLinkToAnOpenFile(std::string_view path) {
    return LeadsToAnOpenFile(AT_FDCWD, std::string(path).c_str());
}

}  // namespace holovar::platform
