// The messages' locale on POSIX: the environment's, as setlocale reads it.
#include <libintl.h>

#include <clocale>
#include <cstdlib>

#include "platform/message_locale.h"

namespace holovar::platform {

std::optional<std::string> MessageLocale() {
    for (const char* variable : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        const char* value = std::getenv(variable);
        if (value != nullptr && *value != '\0') return std::string(value);
    }
    return std::nullopt;
}

void FollowMessageLocale() {
    static const bool followed = [] {
        std::setlocale(LC_MESSAGES, "");
        // The C library's translations would otherwise come in LC_CTYPE's character set, which
        // stays the C locale's ASCII.
        ::bind_textdomain_codeset("libc", "UTF-8");
        return true;
    }();
    static_cast<void>(followed);
}

}  // namespace holovar::platform
