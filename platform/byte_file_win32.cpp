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

[[noreturn]] void ThrowIoError(DWORD code) { throw IoError(IoErrorText(code), code); }

NativeFile OpenChecked(std::string_view path, DWORD access, DWORD share, DWORD disposition) {
    const HANDLE handle =
        file_calls::CreateFileW(Wide(path).c_str(), access, share, disposition,
                                FILE_ATTRIBUTE_NORMAL | FILE_FLAG_SEQUENTIAL_SCAN);
    if (handle == INVALID_HANDLE_VALUE) ThrowLastIoError();
    return reinterpret_cast<NativeFile>(handle);
}

void CloseChecked(NativeFile& file) {
    const HANDLE handle = Handle(file);
    file = reinterpret_cast<NativeFile>(INVALID_HANDLE_VALUE);
    if (!file_calls::CloseHandle(handle)) ThrowLastIoError();
}

bool IsOpen(NativeFile file) { return Handle(file) != INVALID_HANDLE_VALUE; }

}  // namespace

ByteReader::ByteReader(std::string_view path)
    : file_(OpenChecked(path, GENERIC_READ, FILE_SHARE_READ, OPEN_EXISTING)),
      buffer_(new std::uint8_t[kByteFileBufferSize]) {}

ByteReader::~ByteReader() {
    if (IsOpen(file_)) file_calls::CloseHandle(Handle(file_));
}

bool ByteReader::Refill() {
    DWORD count = 0;
    if (!file_calls::ReadFile(Handle(file_), buffer_.get(), kByteFileBufferSize, &count)) {
        ThrowLastIoError();
    }
    next_ = buffer_.get();
    end_ = next_ + count;
    return count > 0;
}

std::uint64_t ByteReader::Size() const {
    LARGE_INTEGER size{};
    if (!file_calls::GetFileSizeEx(Handle(file_), &size)) ThrowLastIoError();
    return static_cast<std::uint64_t>(size.QuadPart);
}

bool ByteReader::IsSameFileAs(std::string_view path) const {
    BY_HANDLE_FILE_INFORMATION mine{};
    if (!file_calls::GetFileInformationByHandle(Handle(file_), &mine)) ThrowLastIoError();
    // No access is asked for, so the file's sharing rules do not keep us from looking.
    const HANDLE handle = file_calls::CreateFileW(
        Wide(path).c_str(), 0, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE,
        OPEN_EXISTING, FILE_FLAG_BACKUP_SEMANTICS);
    if (handle == INVALID_HANDLE_VALUE) {
        // Nothing there cannot be this open file. Any other failure leaves the question open,
        // and going on could empty the input.
        const DWORD code = ::GetLastError();
        if (code == ERROR_FILE_NOT_FOUND || code == ERROR_PATH_NOT_FOUND) return false;
        ThrowIoError(code);
    }
    NativeFile other = reinterpret_cast<NativeFile>(handle);
    BY_HANDLE_FILE_INFORMATION theirs{};
    if (!file_calls::GetFileInformationByHandle(handle, &theirs)) {
        const DWORD code = ::GetLastError();
        CloseChecked(other);
        ThrowIoError(code);
    }
    CloseChecked(other);
    return mine.dwVolumeSerialNumber == theirs.dwVolumeSerialNumber &&
           mine.nFileIndexHigh == theirs.nFileIndexHigh &&
           mine.nFileIndexLow == theirs.nFileIndexLow;
}

void ByteReader::Close() { CloseChecked(file_); }

ByteWriter::ByteWriter(std::string_view path)
    : file_(OpenChecked(path, GENERIC_WRITE, FILE_SHARE_READ, CREATE_ALWAYS)),
      buffer_(new std::uint8_t[kByteFileBufferSize]),
      flushed_(buffer_.get()),
      next_(buffer_.get()),
      end_(buffer_.get() + kByteFileBufferSize) {}

ByteWriter::~ByteWriter() {
    if (!IsOpen(file_)) return;
    try {
        Flush();
    } catch (const IoError&) {
        // The run is already ending with an earlier failure, which is the one to report.
    }
    file_calls::CloseHandle(Handle(file_));
}

void ByteWriter::Flush() {
    while (flushed_ < next_) {
        DWORD count = 0;
        if (!file_calls::WriteFile(Handle(file_), flushed_, static_cast<DWORD>(next_ - flushed_),
                                   &count)) {
            ThrowLastIoError();
        }
        flushed_ += count;
    }
    flushed_ = next_ = buffer_.get();
}

void ByteWriter::Close() {
    Flush();
    CloseChecked(file_);
}

bool IsExistingFile(std::string_view path) {
    const DWORD attributes = file_calls::GetFileAttributesW(Wide(path).c_str());
    return attributes != INVALID_FILE_ATTRIBUTES && !(attributes & FILE_ATTRIBUTE_DIRECTORY);
}

}  // namespace holovar::platform
