// An INI file's bytes as UTF-16 text, told apart the way Windows' profile functions tell them:
// UTF-8 or UTF-16 when the file starts with that encoding's byte-order mark, else Windows-1250.
#pragma once

#include <string>
#include <string_view>

namespace holovar {

// Ill-formed UTF-8 gives U+FFFD, and a UTF-16 file's odd last byte is dropped.
std::u16string ProfileTextFromBytes(std::string_view bytes);

}  // namespace holovar
