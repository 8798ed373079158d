// The messages' locale on Windows: none of the environment's; FormatMessageW already answers
// in the user's language.
#include "platform/message_locale.h"

namespace holovar::platform {

std::optional<std::string> MessageLocale() { return std::nullopt; }

void FollowMessageLocale() {}

}  // namespace holovar::platform
