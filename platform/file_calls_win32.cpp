// The plain system calls of the Win32 byte files; alone in this file so that a test program's
// failing versions take its place at link time.
#include "platform/file_calls_win32.h"

namespace holovar::platform::file_calls {

// Each function forwards to the Win32 call of its own name, with the arguments that never vary
// filled in. The result comes back unchanged, so a caller reads the failure's reason from
// GetLastError before making another call. Reads and writes pass no OVERLAPPED.
HANDLE CreateFileW(LPCWSTR path, DWORD access, DWORD share, DWORD disposition, DWORD flags) {
    return ::CreateFileW(path, access, share, nullptr, disposition, flags, nullptr);
}
BOOL GetFileInformationByHandle(HANDLE file, LPBY_HANDLE_FILE_INFORMATION information) {
    return ::GetFileInformationByHandle(file, information);
}
DWORD GetFileAttributesW(LPCWSTR path) { return ::GetFileAttributesW(path); }
DWORD GetFileType(HANDLE file) { return ::GetFileType(file); }
BOOL DuplicateHandle(HANDLE file, HANDLE* own) {
    // The access of 0 is ignored because of DUPLICATE_SAME_ACCESS. Both handles share one file
    // position.
    return ::DuplicateHandle(::GetCurrentProcess(), file, ::GetCurrentProcess(), own, 0, FALSE,
                             DUPLICATE_SAME_ACCESS);
}
BOOL DeleteFileW(LPCWSTR path) { return ::DeleteFileW(path); }
BOOL ReadFile(HANDLE file, LPVOID buffer, DWORD count, LPDWORD done) {
    // At a disk file's end this succeeds with `*done` 0, so the end is not an error.
    return ::ReadFile(file, buffer, count, done, nullptr);
}
BOOL WriteFile(HANDLE file, LPCVOID buffer, DWORD count, LPDWORD done) {
    return ::WriteFile(file, buffer, count, done, nullptr);
}
BOOL SetFileInformationByHandle(HANDLE file, FILE_INFO_BY_HANDLE_CLASS kind, LPVOID information,
                                DWORD size) {
    return ::SetFileInformationByHandle(file, kind, information, size);
}
DWORD GetFinalPathNameByHandleW(HANDLE file, LPWSTR path, DWORD size) {
    // A buffer too small gives the size needed, its ending null included; success gives the length
    // without it.
    return ::GetFinalPathNameByHandleW(file, path, size, FILE_NAME_NORMALIZED | VOLUME_NAME_DOS);
}
BOOL CloseHandle(HANDLE file) { return ::CloseHandle(file); }

}  // namespace holovar::platform::file_calls
