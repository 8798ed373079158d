// Byte files over Win32 file handles; paths are converted exactly to UTF-16.
#include <string>

#include "platform/byte_file.h"
#include "platform/file_calls_win32.h"
#include "platform/io_error.h"
#include "platform/win32.h"
#include "platform/win32_text.h"

namespace holovar::platform {

namespace {

HANDLE Handle(NativeFile file) { return reinterpret_cast<HANDLE>(file); }

NativeFile OpenChecked(std::string_view path, DWORD access, DWORD share, DWORD disposition) {
    const HANDLE handle =
        file_calls::CreateFileW(Wide(path).c_str(), access, share, disposition,
                                FILE_ATTRIBUTE_NORMAL | FILE_FLAG_SEQUENTIAL_SCAN);
    if (handle == INVALID_HANDLE_VALUE) ThrowLastIoError();
    return reinterpret_cast<NativeFile>(handle);
}

}  // namespace

namespace detail {

NativeFile OpenForReading(std::string_view path) {
    return OpenChecked(path, GENERIC_READ, FILE_SHARE_READ, OPEN_EXISTING);
}

// Not CREATE_ALWAYS, which empties an existing file first: ext4 writes a file that was emptied
// back to the disk as it is closed, which makes replacing a copy cost more than writing a new
// one and holds the window at the close. CutTo ends the file instead.
NativeFile OpenForWriting(std::string_view path) {
    return OpenChecked(path, GENERIC_WRITE, FILE_SHARE_READ, OPEN_ALWAYS);
}

std::size_t ReadSome(NativeFile file, std::uint8_t* buffer, std::size_t size) {
    DWORD count = 0;
    if (!file_calls::ReadFile(Handle(file), buffer, static_cast<DWORD>(size), &count)) {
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
    if (written == 0) throw IoError(IoErrorText(ERROR_DISK_FULL), ERROR_DISK_FULL);
    return written;
}

void CutTo(NativeFile file, std::uint64_t length) {
    FILE_END_OF_FILE_INFO end{};
    end.EndOfFile.QuadPart = static_cast<LONGLONG>(length);
    if (!file_calls::SetFileInformationByHandle(Handle(file), FileEndOfFileInfo, &end,
                                                sizeof end)) {
        ThrowLastIoError();
    }
}

// Nothing is reserved here: on Linux the reservation took a tenth off writing a new copy,
// which no one has measured on Windows.
void Reserve(NativeFile, std::uint64_t) {}

std::uint64_t FileSize(NativeFile file) {
    LARGE_INTEGER size{};
    if (!file_calls::GetFileSizeEx(Handle(file), &size)) ThrowLastIoError();
    return static_cast<std::uint64_t>(size.QuadPart);
}

bool IsSameFile(NativeFile file, std::string_view path) {
    BY_HANDLE_FILE_INFORMATION mine{};
    if (!file_calls::GetFileInformationByHandle(Handle(file), &mine)) ThrowLastIoError();
    // No access is asked for, so the file's sharing rules do not keep us from looking.
    const HANDLE other = file_calls::CreateFileW(
        Wide(path).c_str(), 0, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE,
        OPEN_EXISTING, FILE_FLAG_BACKUP_SEMANTICS);
    if (other == INVALID_HANDLE_VALUE) {
        // Nothing there cannot be this open file. Any other failure leaves the question open,
        // and going on could empty the input.
        const DWORD code = ::GetLastError();
        if (code == ERROR_FILE_NOT_FOUND || code == ERROR_PATH_NOT_FOUND) return false;
        ThrowIoError(code);
    }
    BY_HANDLE_FILE_INFORMATION theirs{};
    if (!file_calls::GetFileInformationByHandle(other, &theirs)) {
        const DWORD code = ::GetLastError();
        detail::Release(reinterpret_cast<NativeFile>(other));
        ThrowIoError(code);
    }
    detail::CloseChecked(reinterpret_cast<NativeFile>(other));
    return mine.dwVolumeSerialNumber == theirs.dwVolumeSerialNumber &&
           mine.nFileIndexHigh == theirs.nFileIndexHigh &&
           mine.nFileIndexLow == theirs.nFileIndexLow;
}

// A failed close still releases the handle.
void CloseChecked(NativeFile file) {
    if (!file_calls::CloseHandle(Handle(file))) ThrowLastIoError();
}

void Release(NativeFile file) { file_calls::CloseHandle(Handle(file)); }

}  // namespace detail

bool IsExistingFile(std::string_view path) {
    const DWORD attributes = file_calls::GetFileAttributesW(Wide(path).c_str());
    return attributes != INVALID_FILE_ATTRIBUTES &&
           !(attributes & (FILE_ATTRIBUTE_DIRECTORY | FILE_ATTRIBUTE_DEVICE));
}

}  // namespace holovar::platform
