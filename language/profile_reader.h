// Our profile-string reader: the value of a key in a section of an INI file's bytes, read as
// GetPrivateProfileStringW reads it with a buffer of 2048 characters, on every system.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace holovar {

// A value longer than this is cut: the platform's buffer of 2048 keeps one for the closing NUL.
// It counts the file's characters (UTF-16 code units), which are its bytes in a Windows-1250
// file.
inline constexpr std::size_t kProfileValueLimit = 2047;

// The value of `key` in the first section called `section` of the file `file_bytes`, as UTF-8
// (an unpaired surrogate of a UTF-16 file becomes U+FFFD); nothing when the section or the key
// is missing, or when the key's first line has no "=". Names are UTF-8 texts without NUL,
// compared with the file's names character by character, A to Z without regard to case;
// blanks around them do not count. The keys before the first section header form a section
// with the empty name.
std::optional<std::string> ReadProfileString(std::string_view file_bytes, std::string_view section,
                                             std::string_view key);

// The same from the file's text as ProfileTextFromBytes gives it, for a reader that asks for
// many values of one file.
std::optional<std::string> ReadProfileString(std::u16string_view file_text,
                                             std::string_view section, std::string_view key);

}  // namespace holovar
