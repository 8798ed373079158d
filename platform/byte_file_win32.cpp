// Byte files over Win32 file handles; paths are converted exactly to UTF-16.
#include <string>

#include "platform/byte_file.h"
#include "platform/io_error.h"
#include "platform/win32.h"
#include "platform/win32_text.h"

namespace holovar::platform {

namespace {

HANDLE Handle(NativeFile file) { return reinterpret_cast<HANDLE>(file); }

NativeFile OpenChecked(std::string_view path, DWORD access, DWORD share, DWORD disposition) {
    const HANDLE handle = ::CreateFileW(Wide(path).c_str(), access, share, nullptr, disposition,
                                        FILE_ATTRIBUTE_NORMAL | FILE_FLAG_SEQUENTIAL_SCAN, nullptr);
    if (handle == INVALID_HANDLE_VALUE) ThrowLastIoError();
    return reinterpret_cast<NativeFile>(handle);
}

}  // namespace

namespace detail {

NativeFile OpenForReading(std::string_view path) {
    return OpenChecked(path, GENERIC_READ, FILE_SHARE_READ, OPEN_EXISTING);
}

NativeFile CreateForWriting(std::string_view path) {
    return OpenChecked(path, GENERIC_WRITE, FILE_SHARE_READ, CREATE_ALWAYS);
}

std::size_t ReadSome(NativeFile file, std::uint8_t* buffer, std::size_t size) {
    DWORD count = 0;
    if (!::ReadFile(Handle(file), buffer, static_cast<DWORD>(size), &count, nullptr)) {
        ThrowLastIoError();
    }
    return count;
}

std::size_t WriteSome(NativeFile file, const std::uint8_t* bytes, std::size_t count) {
    DWORD written = 0;
    if (!::WriteFile(Handle(file), bytes, static_cast<DWORD>(count), &written, nullptr)) {
        ThrowLastIoError();
    }
    return written;
}

std::uint64_t FileSize(NativeFile file) {
    LARGE_INTEGER size{};
    if (!::GetFileSizeEx(Handle(file), &size)) ThrowLastIoError();
    return static_cast<std::uint64_t>(size.QuadPart);
}

bool IsSameFile(NativeFile file, std::string_view path) {
    BY_HANDLE_FILE_INFORMATION mine{};
    if (!::GetFileInformationByHandle(Handle(file), &mine)) ThrowLastIoError();
    // No access is asked for, so the file's sharing rules do not keep us from looking.
    const HANDLE other =
        ::CreateFileW(Wide(path).c_str(), 0, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE,
                      nullptr, OPEN_EXISTING, FILE_FLAG_BACKUP_SEMANTICS, nullptr);
    // Nothing there, or nothing we may look at, cannot be this open file.
    if (other == INVALID_HANDLE_VALUE) return false;
    BY_HANDLE_FILE_INFORMATION theirs{};
    const bool known = ::GetFileInformationByHandle(other, &theirs);
    ::CloseHandle(other);
    if (!known) return false;
    return mine.dwVolumeSerialNumber == theirs.dwVolumeSerialNumber &&
           mine.nFileIndexHigh == theirs.nFileIndexHigh &&
           mine.nFileIndexLow == theirs.nFileIndexLow;
}

// A failed close still releases the handle.
void CloseChecked(NativeFile file) {
    if (!::CloseHandle(Handle(file))) ThrowLastIoError();
}

void Release(NativeFile file) { ::CloseHandle(Handle(file)); }

}  // namespace detail

bool IsExistingFile(std::string_view path) {
    const DWORD attributes = ::GetFileAttributesW(Wide(path).c_str());
    return attributes != INVALID_FILE_ATTRIBUTES && !(attributes & FILE_ATTRIBUTE_DIRECTORY);
}

}  // namespace holovar::platform
