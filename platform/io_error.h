// The I/O error that ends a file operation: the text a user reads, the system's own code, and
// the file it concerns.
#pragma once

#include <cstdint>
#include <stdexcept>
#include <string>
#include <string_view>

namespace holovar::platform {

class IoError : public std::runtime_error {
  public:
    IoError(const std::string& text, std::uint32_t system_code)
        : std::runtime_error(text), system_code_(system_code) {}

    // errno on POSIX, GetLastError() on Windows; 0 for errors of our own.
    std::uint32_t SystemCode() const noexcept { return system_code_; }

    // The path of the file whose operation failed, as its caller named it; empty when no one
    // file is at fault.
    const std::string& File() const noexcept { return file_; }
    void SetFile(std::string_view file) { file_ = file; }

    // Another file that the error names, as its caller named it: the input that a copy's name
    // holds. Empty for most errors.
    const std::string& OtherFile() const noexcept { return other_file_; }
    void SetOtherFile(std::string_view file) { other_file_ = file; }

  private:
    std::uint32_t system_code_;
    std::string file_;
    std::string other_file_;
};

// The run-time library's texts for the commonest errors, the same on every system.
inline constexpr std::string_view kFileNotFoundText = "File not found";
inline constexpr std::string_view kAccessDeniedText = "File access denied";
inline constexpr std::string_view kDiskFullText = "Disk full";
inline constexpr std::string_view kFileInUseText = "File is in use by another program";
inline constexpr std::string_view kIsADirectoryText = "Is a directory";

// The text users read for a system error code: the texts above for the codes of those, and
// the system's own words for the rest.
std::string IoErrorText(std::uint32_t system_code);

// Throws the IoError for a system error code.
[[noreturn]] inline void ThrowIoError(std::uint32_t system_code) {
    throw IoError(IoErrorText(system_code), system_code);
}

// Throws the IoError for the calling thread's last system error.
[[noreturn]] void ThrowLastIoError();

}  // namespace holovar::platform
