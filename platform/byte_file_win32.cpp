// Byte files over Win32 file handles; paths are converted exactly to UTF-16, and made absolute
// with the long-path prefix. A copy is written into a hidden file beside its name that is marked
// for deletion, so that a killed run leaves nothing, and is unmarked and renamed onto its name at
// the end.
#include <optional>
#include <string>
#include <utility>

#include "platform/byte_file.h"
#include "platform/byte_file_system.h"
#include "platform/file_calls_win32.h"
#include "platform/io_error.h"
#include "platform/long_path_win32.h"
#include "platform/path_parts.h"
#include "platform/win32.h"
#include "platform/win32_text.h"

namespace holovar::platform {

namespace {

HANDLE Handle(NativeFile file) { return reinterpret_cast<HANDLE>(file); }

// The longest name, in UTF-16 units, that the file systems of Windows hold.
constexpr std::size_t kLongestName = 255;

NativeFile OpenChecked(std::string_view path, DWORD access, DWORD share, DWORD disposition) {
    const HANDLE handle =
        file_calls::CreateFileW(WideFilePath(path).c_str(), access, share, disposition,
                                FILE_ATTRIBUTE_NORMAL | FILE_FLAG_SEQUENTIAL_SCAN);
    if (handle == INVALID_HANDLE_VALUE) ThrowLastIoError();
    return reinterpret_cast<NativeFile>(handle);
}

// The identity of the open file `file` and its size, from the system's information on it.
detail::OpenedFile Opened(NativeFile file, const BY_HANDLE_FILE_INFORMATION& information) {
    detail::OpenedFile opened;
    opened.file = file;
    opened.size =
        (static_cast<std::uint64_t>(information.nFileSizeHigh) << 32) | information.nFileSizeLow;
    opened.identity = FileIdentity{
        information.dwVolumeSerialNumber,
        (static_cast<std::uint64_t>(information.nFileIndexHigh) << 32) | information.nFileIndexLow};
    return opened;
}

// The system's information on the open file `file`, which is released when it cannot be had.
BY_HANDLE_FILE_INFORMATION InformationOn(NativeFile file) {
    BY_HANDLE_FILE_INFORMATION information{};
    if (!file_calls::GetFileInformationByHandle(Handle(file), &information)) {
        const DWORD code = ::GetLastError();
        detail::Release(file);
        ThrowIoError(code);
    }
    return information;
}

// The kind of the open file `file`, FILE_TYPE_DISK for a file on a disk; it is released when the
// system cannot tell. FILE_TYPE_UNKNOWN is also the answer for a kind that has no name, which
// leaves the last error as it was.
DWORD TypeOf(NativeFile file) {
    ::SetLastError(NO_ERROR);
    const DWORD type = file_calls::GetFileType(Handle(file));
    if (type == FILE_TYPE_UNKNOWN && ::GetLastError() != NO_ERROR) {
        const DWORD code = ::GetLastError();
        detail::Release(file);
        ThrowIoError(code);
    }
    return type;
}

// Whether the system removes the file as its last handle closes; false with the last error set
// on failure.
bool MarkForDeletion(NativeFile file, bool marked) {
    FILE_DISPOSITION_INFO disposition{};
    disposition.DeleteFile = marked;
    return file_calls::SetFileInformationByHandle(Handle(file), FileDispositionInfo, &disposition,
                                                  sizeof disposition);
}

// Throws unless `path` is free or holds something that a new file may replace: a file that is
// not read-only and that no one holds open, or a link.
void CheckReplaceable(std::string_view path) {
    const DWORD attributes = file_calls::GetFileAttributesW(WideFilePath(path).c_str());
    if (attributes == INVALID_FILE_ATTRIBUTES) {
        const DWORD code = ::GetLastError();
        if (code == ERROR_FILE_NOT_FOUND || code == ERROR_PATH_NOT_FOUND) return;
        ThrowIoError(code);
    }
    if (attributes & FILE_ATTRIBUTE_DIRECTORY) ThrowIoError(kErrorDirectoryNotSupported);
    // A rename would replace a read-only file too, but its owner made it so to keep it.
    if (attributes & FILE_ATTRIBUTE_READONLY) ThrowIoError(ERROR_ACCESS_DENIED);
    // A file that another program holds open without letting it go cannot be replaced: said
    // before the copy is begun, not after it is written.
    const HANDLE existing = file_calls::CreateFileW(
        WideFilePath(path).c_str(), DELETE, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE,
        OPEN_EXISTING, FILE_FLAG_OPEN_REPARSE_POINT);
    if (existing == INVALID_HANDLE_VALUE) ThrowLastIoError();
    detail::CloseChecked(reinterpret_cast<NativeFile>(existing));
}

// Gives the open file the name `path`, replacing what has that name. The rename goes by the path,
// not relative to the folder's handle (FILE_RENAME_INFO's RootDirectory), which Wine 8 refuses
// with "Invalid parameter".
void RenameTo(NativeFile file, std::string_view path) {
    const std::wstring wide_name = WideFilePath(path);
    const std::size_t name_bytes = wide_name.size() * sizeof(wchar_t);
    // The structure ends in the name's first character; the rest of the name and the null that
    // ends it follow.
    std::string buffer(sizeof(FILE_RENAME_INFO) + name_bytes, '\0');
    auto* rename = reinterpret_cast<FILE_RENAME_INFO*>(buffer.data());
    rename->ReplaceIfExists = TRUE;
    rename->RootDirectory = nullptr;
    rename->FileNameLength = static_cast<DWORD>(name_bytes);
    wide_name.copy(rename->FileName, wide_name.size());
    if (!file_calls::SetFileInformationByHandle(Handle(file), FileRenameInfo, rename,
                                                static_cast<DWORD>(buffer.size()))) {
        ThrowLastIoError();
    }
}

// Opens the copy's folder and holds it, so that no one renames or removes it during the run,
// and gives its path as its handle names it, with its separator, which every later step takes:
// a link in the path given that is swapped afterwards changes nothing. (CreateFileW takes no
// folder's handle to open a name relative to.)
std::string OpenFolder(detail::PendingFile& pending) {
    const std::string_view named = DirectoryPart(pending.path);
    const std::string folder = named.empty() ? std::string(".") : std::string(named);
    const HANDLE handle = file_calls::CreateFileW(WideFilePath(folder).c_str(), FILE_TRAVERSE,
                                                  FILE_SHARE_READ | FILE_SHARE_WRITE, OPEN_EXISTING,
                                                  FILE_FLAG_BACKUP_SEMANTICS);
    if (handle == INVALID_HANDLE_VALUE) ThrowLastIoError();
    pending.folder = reinterpret_cast<NativeFile>(handle);
    std::wstring own(MAX_PATH, L'\0');
    for (;;) {
        const DWORD length = file_calls::GetFinalPathNameByHandleW(handle, own.data(),
                                                                   static_cast<DWORD>(own.size()));
        // Where the system cannot name it (Wine beyond MAX_PATH says "More data available"
        // whatever the room), the path given stands.
        if (length == 0) return named.empty() ? std::string() : std::string(named);
        const bool fitted = length < own.size();
        // Too small: `length` is the size needed, its ending null included.
        own.resize(length);
        if (fitted) break;
    }
    if (!own.ends_with(L'\\')) own += L'\\';
    return Narrow(own);
}

void ReleaseFolder(detail::PendingFile& pending) {
    if (pending.folder != detail::kNoFile) {
        detail::Release(std::exchange(pending.folder, detail::kNoFile));
    }
}

// The identity of what `path` names, a link followed; none when nothing is there. No access is
// asked for, so the file's sharing rules do not keep us from looking.
std::optional<FileIdentity> IdentityAt(std::string_view path) {
    const HANDLE other = file_calls::CreateFileW(
        WideFilePath(path).c_str(), 0, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE,
        OPEN_EXISTING, FILE_FLAG_BACKUP_SEMANTICS);
    if (other == INVALID_HANDLE_VALUE) {
        // Nothing there cannot be an input. Any other failure leaves the question open, and
        // going on could empty an input.
        const DWORD code = ::GetLastError();
        if (code == ERROR_FILE_NOT_FOUND || code == ERROR_PATH_NOT_FOUND) return std::nullopt;
        ThrowIoError(code);
    }
    const detail::OpenedFile theirs = Opened(reinterpret_cast<NativeFile>(other),
                                             InformationOn(reinterpret_cast<NativeFile>(other)));
    detail::CloseChecked(theirs.file);
    return theirs.identity;
}

// Throws when the copy's name holds the original or another of the front end's inputs.
void RefuseAnInput(const detail::PendingFile& pending) {
    if (!pending.original && (pending.inputs == nullptr)) return;
    const std::optional<FileIdentity> there = IdentityAt(pending.in_folder);
    if (!there) return;
    if (there == pending.original) throw IoError(std::string(kOutputIsInputText), 0);
    if (pending.inputs != nullptr) pending.inputs->Refuse(*there);
}

// The error of a name that Windows keeps for a device.
[[noreturn]] void ThrowReservedName(std::string_view name) {
    std::string text(kReservedNameText);
    text.replace(text.find("{}"), 2, name);
    throw IoError(text, ERROR_INVALID_NAME);
}

// The path of the device that `path` names for writing, as Windows takes it: "\\.\" paths as
// they stand, a device's name as that device (the console's output for CON); none for others.
std::optional<std::wstring> DevicePath(std::string_view path) {
    const std::wstring wide = Wide(path);
    if (wide.starts_with(LR"(\\.\)")) return wide;
    const std::string_view name = path.substr(DirectoryPart(path).size());
    if (!IsWindowsDeviceName(name)) return std::nullopt;
    std::string_view stem = name.substr(0, name.find('.'));
    while (!stem.empty() && (stem.back() == ' ' || stem.back() == '.')) stem.remove_suffix(1);
    if (EqualsIgnoringCase(stem, "CON")) stem = "CONOUT$";
    return LR"(\\.\)" + Wide(stem);
}

// Opens the device that the copy's name holds for writing, as copy does with NUL; false when it
// is a file on a disk after all, which the copy then replaces as any.
bool OpenStream(detail::PendingFile& pending, const std::wstring& device) {
    const HANDLE handle =
        file_calls::CreateFileW(device.c_str(), GENERIC_WRITE, FILE_SHARE_READ | FILE_SHARE_WRITE,
                                OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL);
    if (handle == INVALID_HANDLE_VALUE) ThrowLastIoError();
    const auto file = reinterpret_cast<NativeFile>(handle);
    if (TypeOf(file) == FILE_TYPE_DISK) {
        detail::Release(file);
        return false;
    }
    pending.file = file;
    pending.stream = true;
    return true;
}

}  // namespace

namespace detail {

// Sharing only reading, so that no one writes the input during the run, ours included when
// it is another run's copy. A file that another program holds open for writing, a log or a
// document, cannot be opened so: it is read sharing all, as that program needs.
OpenedFile OpenForReading(std::string_view path, bool) {
    // Some versions of Windows open a device for such a name, others report an invalid handle.
    const std::string_view name = path.substr(DirectoryPart(path).size());
    if (IsWindowsDeviceName(name)) ThrowReservedName(name);
    const NativeFile file = [&] {
        try {
            return OpenChecked(path, GENERIC_READ, FILE_SHARE_READ, OPEN_EXISTING);
        } catch (const IoError& error) {
            // A folder cannot be opened for its bytes; the system says only access denied.
            if (error.SystemCode() == ERROR_ACCESS_DENIED) {
                const DWORD attributes = file_calls::GetFileAttributesW(WideFilePath(path).c_str());
                if (attributes != INVALID_FILE_ATTRIBUTES &&
                    (attributes & FILE_ATTRIBUTE_DIRECTORY)) {
                    ThrowIoError(kErrorDirectoryNotSupported);
                }
            }
            if (error.SystemCode() != ERROR_SHARING_VIOLATION) throw;
            return OpenChecked(path, GENERIC_READ,
                               FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE,
                               OPEN_EXISTING);
        }
    }();
    // A pipe, a console or a serial port would be read without end, or wait for ever.
    if (TypeOf(file) != FILE_TYPE_DISK) {
        Release(file);
        throw IoError(std::string(kNotARegularFileText), 0);
    }
    return Opened(file, InformationOn(file));
}

OpenedFile Describe(NativeFile file) {
    // A pipe or a console, as standard input may be, is no file of a name, and has no size
    // before its end.
    if (TypeOf(file) != FILE_TYPE_DISK) {
        OpenedFile opened;
        opened.file = file;
        return opened;
    }
    return Opened(file, InformationOn(file));
}

std::size_t ReadSome(NativeFile file, std::uint8_t* buffer, std::size_t size) {
    DWORD count = 0;
    if (!file_calls::ReadFile(Handle(file), buffer, static_cast<DWORD>(size), &count)) {
        // A pipe ends so, once its writer has closed it.
        if (::GetLastError() == ERROR_BROKEN_PIPE) return 0;
        ThrowLastIoError();
    }
    return count;
}

std::size_t WriteSome(NativeFile file, const std::uint8_t* bytes, std::size_t count) {
    DWORD written = 0;
    if (!file_calls::WriteFile(Handle(file), bytes, static_cast<DWORD>(count), &written)) {
        ThrowLastIoError();
    }
    // A write that takes nothing would be asked again for ever: the disk has no room for it.
    if (written == 0) ThrowIoError(ERROR_DISK_FULL);
    return written;
}

// Nothing is reserved here: on Linux the reservation took a tenth off writing a new copy,
// which no one has measured on Windows.
void Reserve(PendingFile&, std::uint64_t) {}

std::optional<FileIdentity> RegularFileIdentity(NativeFile file) {
    BY_HANDLE_FILE_INFORMATION information{};
    if (file_calls::GetFileType(Handle(file)) != FILE_TYPE_DISK ||
        !file_calls::GetFileInformationByHandle(Handle(file), &information)) {
        return std::nullopt;
    }
    return Opened(file, information).identity;
}

std::optional<FileIdentity> IdentityOf(std::string_view path) {
    try {
        return IdentityAt(path);
    } catch (const IoError&) {
        return std::nullopt;
    }
}

// A failed close still releases the handle.
void CloseChecked(NativeFile file) {
    if (!file_calls::CloseHandle(Handle(file))) ThrowLastIoError();
}

void Release(NativeFile file) { file_calls::CloseHandle(Handle(file)); }

PendingFile CreateBeside(std::string_view path, const OpenedFile& original,
                         const InputFiles* inputs, AtAStream at_a_stream) {
    PendingFile pending;
    pending.path = path;
    pending.original = original.identity;
    pending.inputs = inputs;
    const std::string_view name = path.substr(DirectoryPart(path).size());
    if (at_a_stream == AtAStream::kWriteInto) {
        if (const std::optional<std::wstring> device = DevicePath(path)) {
            if (OpenStream(pending, *device)) return pending;
        }
    }
    if (IsWindowsDeviceName(name)) ThrowReservedName(name);
    // Refused before the copy is begun: Wine finds nothing under such a name instead.
    if (Wide(name).size() > kLongestName) ThrowIoError(ERROR_FILENAME_EXCED_RANGE);
    try {
        const std::string folder = OpenFolder(pending);
        pending.in_folder = folder + std::string(name);
        // Asked first: the input's own open keeps others from opening it to replace it.
        RefuseAnInput(pending);
        CheckReplaceable(pending.in_folder);
        for (unsigned attempt = 0;; ++attempt) {
            pending.temporary = folder + HiddenNameFor(name, attempt);
            // Never through a link that has the hidden name; the copy gets the permissions
            // of its folder, as every new file there does.
            const HANDLE handle = file_calls::CreateFileW(
                WideFilePath(pending.temporary).c_str(), GENERIC_WRITE | DELETE, FILE_SHARE_READ,
                CREATE_NEW,
                FILE_ATTRIBUTE_NORMAL | FILE_FLAG_SEQUENTIAL_SCAN | FILE_FLAG_OPEN_REPARSE_POINT);
            if (handle != INVALID_HANDLE_VALUE) {
                pending.file = reinterpret_cast<NativeFile>(handle);
                break;
            }
            if (::GetLastError() != ERROR_FILE_EXISTS) ThrowLastIoError();
        }
    } catch (const IoError&) {
        pending.temporary.clear();
        Discard(pending);
        throw;
    }
    // So that a run that is killed leaves nothing behind.
    if (!MarkForDeletion(pending.file, true)) {
        const DWORD code = ::GetLastError();
        Discard(pending);
        ThrowIoError(code);
    }
    return pending;
}

void PutInPlace(PendingFile& pending) {
    if (pending.stream) {
        CloseChecked(std::exchange(pending.file, kNoFile));
        return;
    }
    RefuseAnInput(pending);
    CheckReplaceable(pending.in_folder);
    if (!MarkForDeletion(pending.file, false)) ThrowLastIoError();
    RenameTo(pending.file, pending.in_folder);
    pending.temporary.clear();
    // Every byte was in the file as WriteFile returned, and the copy is in place: a close
    // cannot fail for a handle that is one, and its answer could not undo the copy.
    Release(std::exchange(pending.file, kNoFile));
    ReleaseFolder(pending);
}

void Discard(PendingFile& pending) noexcept {
    if (pending.file != kNoFile) {
        const bool marked = pending.stream || MarkForDeletion(pending.file, true);
        Release(std::exchange(pending.file, kNoFile));
        if (!marked && !pending.temporary.empty()) {
            file_calls::DeleteFileW(WideFilePath(pending.temporary).c_str());
        }
    }
    ReleaseFolder(pending);
}

}  // namespace detail

bool IsExistingFile(std::string_view path) {
    // Some versions of Windows give a device's name the attributes of a file.
    if (IsWindowsDeviceName(path.substr(DirectoryPart(path).size()))) return false;
    const DWORD attributes = file_calls::GetFileAttributesW(WideFilePath(path).c_str());
    return attributes != INVALID_FILE_ATTRIBUTES &&
           !(attributes & (FILE_ATTRIBUTE_DIRECTORY | FILE_ATTRIBUTE_DEVICE));
}

bool IsLinkToAnOpenFile(std::string_view) { return false; }

}  // namespace holovar::platform
