// Test programs' versions of the Win32 byte files' system calls: counted, and the chosen one
// failed with its error code.
#include <cstdio>
#include <cstdlib>
#include <stdexcept>
#include <vector>

#include "platform/file_calls_win32.h"
#include "platform/file_faults.h"
#include "platform/win32.h"

// After win32.h: it needs the types of <windows.h>.
#include <winternl.h>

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

BOOL GetFileSizeEx(HANDLE file, PLARGE_INTEGER size) {
    return Fails(FileCall::kStatus) ? FALSE : ::GetFileSizeEx(file, size);
}

BOOL GetFileInformationByHandle(HANDLE file, LPBY_HANDLE_FILE_INFORMATION information) {
    return Fails(FileCall::kStatus) ? FALSE : ::GetFileInformationByHandle(file, information);
}

DWORD GetFileAttributesW(LPCWSTR path) {
    return Fails(FileCall::kLookup) ? INVALID_FILE_ATTRIBUTES : ::GetFileAttributesW(path);
}

BOOL ReadFile(HANDLE file, LPVOID buffer, DWORD count, LPDWORD done) {
    if (Fails(FileCall::kRead)) return FALSE;
    return Moved(::ReadFile(file, buffer, count, done, nullptr), done);
}

BOOL WriteFile(HANDLE file, LPCVOID buffer, DWORD count, LPDWORD done) {
    if (Fails(FileCall::kWrite)) return FALSE;
    return Moved(::WriteFile(file, buffer, count, done, nullptr), done);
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

// GetProcessHandleCount answers 0 under Wine, so the handles are found in the system's list of
// all handles, which both Windows and Wine keep; the run-time library's events and semaphores,
// some made at the first exception or assertion, are not files and do not count.
std::size_t OpenFileCount() {
    std::vector<unsigned char> list(64 * 1024);
    ULONG needed = 0;
    NTSTATUS status;
    while ((status = ::NtQuerySystemInformation(SystemHandleInformation, list.data(),
                                                static_cast<ULONG>(list.size()), &needed)) ==
           static_cast<NTSTATUS>(0xC0000004L)) {  // STATUS_INFO_LENGTH_MISMATCH
        list.resize(list.size() * 2);
    }
    if (status != 0) throw std::runtime_error("the system's list of handles cannot be read");
    const auto* handles = reinterpret_cast<const SYSTEM_HANDLE_INFORMATION*>(list.data());
    const SYSTEM_HANDLE_ENTRY* entries = handles->Handle;
    const DWORD process = ::GetCurrentProcessId();
    std::size_t count = 0;
    for (ULONG index = 0; index < handles->Count; ++index) {
        if (entries[index].OwnerPid != process) continue;
        const auto handle =
            reinterpret_cast<HANDLE>(static_cast<ULONG_PTR>(entries[index].HandleValue));
        if (::GetFileType(handle) == FILE_TYPE_DISK) ++count;
    }
    return count;
}

}  // namespace file_faults

}  // namespace holovar::platform
