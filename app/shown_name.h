// File names as holovar-cli's messages and errors show them: as they are, unless they hold
// what would speak to the terminal or split the line; then in the shell's $'...' quoting, as
// GNU ls and cp show such names.
#pragma once

#include <string>
#include <string_view>

namespace holovar {

// `name` as it is when it is well-formed UTF-8 without control characters, in any script and
// with blanks too. Else the whole name in the shell's quoting, with each control character
// (C0, DEL, C1, the line and paragraph separators) and each byte that is not UTF-8 (an unpaired
// surrogate of a Windows name among them) as an escape, as `ls --quoting-style=shell-escape`
// writes it: "new\nline" gives 'new'$'\n''line', and a shell given that back names the file.
std::string ShownName(std::string_view name);

// `text` always in the shell's quoting, as cp quotes the names in its messages: 'latin3'.
std::string QuotedText(std::string_view text);

}  // namespace holovar
