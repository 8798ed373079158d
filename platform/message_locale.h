// The locale that the user named for a program's messages, and the system's own texts in it.
#pragma once

#include <optional>
#include <string>

namespace holovar::platform {

// On POSIX the first of LC_ALL, LC_MESSAGES and LANG that is set and not empty, as the C
// library takes them; nothing when none is. Nothing on Windows, where the programs' texts
// follow their language file alone.
std::optional<std::string> MessageLocale();

// From here on the system's texts of errors in that locale: on POSIX strerror's, in UTF-8 as
// the program's texts are, whatever the locale's character set; only the messages' part of the
// locale is taken, so nothing changes how bytes are read or numbers written. On Windows the
// system's texts are in the user's language already. A second call does nothing.
void FollowMessageLocale();

}  // namespace holovar::platform
