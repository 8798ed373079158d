// Test programs' versions of the Win32 byte files' system calls: counted, and the chosen one
// failed with its error code.
#include "platform/file_calls_win32.h"
#include "platform/win32.h"
#include "tests/file_faults/file_faults.h"
#include "tests/support/handle_values_win32.h"

namespace holovar::platform {

namespace {

using file_faults::FileCall;

// True, with the last error set, when this call is the one to fail.
bool Fails(FileCall call) {
    const std::optional<std::uint32_t> code = file_faults::CountCall(call);
    if (code) ::SetLastError(*code);
    return code.has_value();
}

// The bytes a read or write moved, recorded.
BOOL Moved(BOOL succeeded, const DWORD* bytes) {
    if (succeeded) file_faults::RecordBytes(*bytes);
    return succeeded;
}

}  // namespace

namespace file_calls {

HANDLE CreateFileW(LPCWSTR path, DWORD access, DWORD share, DWORD disposition, DWORD flags) {
    // A handle without access to the data only looks at what the path names.
    if (Fails(access == 0 ? FileCall::kLookup : FileCall::kOpen)) return INVALID_HANDLE_VALUE;
    return ::CreateFileW(path, access, share, nullptr, disposition, flags, nullptr);
}

BOOL GetFileInformationByHandle(HANDLE file, LPBY_HANDLE_FILE_INFORMATION information) {
    return Fails(FileCall::kStatus) ? FALSE : ::GetFileInformationByHandle(file, information);
}

DWORD GetFileAttributesW(LPCWSTR path) {
    return Fails(FileCall::kLookup) ? INVALID_FILE_ATTRIBUTES : ::GetFileAttributesW(path);
}

DWORD GetFileType(HANDLE file) {
    return Fails(FileCall::kStatus) ? FILE_TYPE_UNKNOWN : ::GetFileType(file);
}

BOOL DuplicateHandle(HANDLE file, HANDLE* own) {
    if (Fails(FileCall::kOpen)) return FALSE;
    return ::DuplicateHandle(::GetCurrentProcess(), file, ::GetCurrentProcess(), own, 0, FALSE,
                             DUPLICATE_SAME_ACCESS);
}

BOOL DeleteFileW(LPCWSTR path) { return Fails(FileCall::kName) ? FALSE : ::DeleteFileW(path); }

BOOL ReadFile(HANDLE file, LPVOID buffer, DWORD count, LPDWORD done) {
    if (Fails(FileCall::kRead)) return FALSE;
    return Moved(::ReadFile(file, buffer, count, done, nullptr), done);
}

BOOL WriteFile(HANDLE file, LPCVOID buffer, DWORD count, LPDWORD done) {
    if (Fails(FileCall::kWrite)) return FALSE;
    return Moved(::WriteFile(file, buffer, count, done, nullptr), done);
}

BOOL SetFileInformationByHandle(HANDLE file, FILE_INFO_BY_HANDLE_CLASS kind, LPVOID information,
                                DWORD size) {
    if (Fails(FileCall::kName)) return FALSE;
    return ::SetFileInformationByHandle(file, kind, information, size);
}

DWORD GetFinalPathNameByHandleW(HANDLE file, LPWSTR path, DWORD size) {
    if (Fails(FileCall::kFolderPath)) return 0;
    return ::GetFinalPathNameByHandleW(file, path, size, FILE_NAME_NORMALIZED | VOLUME_NAME_DOS);
}

BOOL CloseHandle(HANDLE file) {
    const std::optional<std::uint32_t> code = file_faults::CountCall(FileCall::kClose);
    // A handle is gone once its close was asked for, whatever the answer.
    const BOOL closed = ::CloseHandle(file);
    if (!code) return closed;
    ::SetLastError(*code);
    return FALSE;
}

}  // namespace file_calls

namespace file_faults {

std::uint32_t SystemErrorCode(SystemError error) {
    switch (error) {
        case SystemError::kNotFound:
            return ERROR_FILE_NOT_FOUND;
        case SystemError::kAccessDenied:
            return ERROR_ACCESS_DENIED;
        case SystemError::kDiskFull:
            return ERROR_DISK_FULL;
    }
    return 0;
}

std::size_t OpenFileCount() {
    std::size_t count = 0;
    test_support::ForEachHandle([&](HANDLE handle) {
        if (::GetFileType(handle) == FILE_TYPE_DISK) ++count;
    });
    return count;
}

}  // namespace file_faults

}  // namespace holovar::platform
