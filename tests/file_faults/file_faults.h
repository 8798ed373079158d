// For test programs only: the byte files' system calls counted, and one of them made to fail
// with a chosen system error. Linking holovar_file_faults puts these calls in the place of the
// plain ones (platform/file_calls_*.h); the programs themselves never contain them.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <vector>

namespace holovar::platform::file_faults {

enum class FileCall {
    kOpen,    // opening or creating a file for its bytes
    kLookup,  // asking after a path: whether something is there, and what
    kStatus,  // asking an open file its size or identity
    kRead,
    kWrite,
    kName,         // giving a file a name or taking it away: linking, renaming, removing
    kReserve,      // reserving a file's room on the disk, or giving back what it did not take
    kHint,         // telling the system how a file will be read, which reads the same without
    kPermissions,  // giving a new file a group, permission bits or an ACL, or reading an ACL
    kLock,         // locking a file, or trying whether another holds a lock on it
    kFolderPath,   // asking an open folder for its own path (on Windows)
    kClose,
};

struct FileCallRecord {
    FileCall call;
    std::size_t bytes;  // for a read, what the system gave; for a write, what it took
};

// Starts counting the calls from 1 afresh: call number `failing_call` fails with the system
// error `code` and does nothing else (a close still releases its file, as closes do); 0
// fails none.
void StartCounting(std::size_t failing_call, std::uint32_t code);

// Makes call number `failing_call` fail as well, with `code`, until counting starts afresh.
void FailAlso(std::size_t failing_call, std::uint32_t code);

// Stops counting; the calls go straight to the system again.
void StopCounting();

// The calls since StartCounting, in order.
const std::vector<FileCallRecord>& CallsMade();

enum class SystemError { kNotFound, kAccessDenied, kDiskFull };

// ENOENT, EACCES and ENOSPC on POSIX; ERROR_FILE_NOT_FOUND, ERROR_ACCESS_DENIED and
// ERROR_DISK_FULL on Windows.
std::uint32_t SystemErrorCode(SystemError error);

// The files (not folders, pipes or other objects) that the process holds open.
std::size_t OpenFileCount();

// For the system halves of the seam: records `call` and gives the code it is to fail with.
std::optional<std::uint32_t> CountCall(FileCall call);

// For the system halves of the seam: how many bytes the read or write just counted moved.
void RecordBytes(std::size_t bytes);

}  // namespace holovar::platform::file_faults
