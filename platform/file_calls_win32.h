// The system calls of the Win32 byte files, in one place: a test program may link failing
// versions in their stead (tests/file_faults/), while the programs get the plain calls.
#pragma once

#include "platform/win32.h"

namespace holovar::platform::file_calls {

HANDLE CreateFileW(LPCWSTR path, DWORD access, DWORD share, DWORD disposition, DWORD flags);
BOOL GetFileInformationByHandle(HANDLE file, LPBY_HANDLE_FILE_INFORMATION information);
DWORD GetFileAttributesW(LPCWSTR path);
DWORD GetFileType(HANDLE file);
// A handle of this process's own to the same file, with the same access, which a program that
// the process starts does not inherit.
BOOL DuplicateHandle(HANDLE file, HANDLE* own);
BOOL DeleteFileW(LPCWSTR path);
BOOL ReadFile(HANDLE file, LPVOID buffer, DWORD count, LPDWORD done);
BOOL WriteFile(HANDLE file, LPCVOID buffer, DWORD count, LPDWORD done);
BOOL SetFileInformationByHandle(HANDLE file, FILE_INFO_BY_HANDLE_CLASS kind, LPVOID information,
                                DWORD size);
DWORD GetFinalPathNameByHandleW(HANDLE file, LPWSTR path, DWORD size);
BOOL CloseHandle(HANDLE file);

}  // namespace holovar::platform::file_calls
