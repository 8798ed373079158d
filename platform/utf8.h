// UTF-8 and WTF-8 to and from UTF-16, exactly. WTF-8 is UTF-8 that also writes an unpaired
// surrogate as its three-byte form, so that every UTF-16 text, a broken Windows file name
// included, comes back as it was.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace holovar::platform {

// Ill-formed UTF-8 is decoded as Windows decodes it: each ill-formed piece gives one U+FFFD
// (a byte that starts no character, or a start byte with the continuation bytes after it up to
// where the sequence breaks off), and a start byte with too few bytes after it at the end takes
// the rest of the text with it. A surrogate's three-byte form is ill-formed.
std::u16string Utf16FromUtf8(std::string_view bytes);

// As Utf16FromUtf8, except that a surrogate's three-byte form gives that surrogate.
std::u16string Utf16FromWtf8(std::string_view bytes);

// An unpaired surrogate is written as its three-byte form.
std::string Wtf8FromUtf16(std::u16string_view text);

// An unpaired surrogate is written as U+FFFD, so the result is always well-formed UTF-8.
std::string Utf8FromUtf16(std::u16string_view text);

// The length in bytes of the well-formed UTF-8 character that starts `bytes`, and its code
// point in `code_point`; 0 when they start none (a surrogate's three-byte form included).
std::size_t Utf8CharacterAt(std::string_view bytes, char32_t& code_point);

}  // namespace holovar::platform
