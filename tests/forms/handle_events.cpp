// Events are handled as they come, between short waits for more.
#include "tests/forms/handle_events.h"

#include <chrono>

#include "platform/win32.h"

namespace holovar {

bool HandleEventsUntil(forms::Application& application, const std::function<bool()>& done) {
    // Only a guard against a hang: the wait ends as soon as its condition holds.
    const auto give_up = std::chrono::steady_clock::now() + std::chrono::seconds(60);
    while (!done()) {
        if (std::chrono::steady_clock::now() > give_up) return false;
        ::MsgWaitForMultipleObjects(0, nullptr, FALSE, 10, QS_ALLINPUT);
        application.ProcessMessages();
    }
    return true;
}

}  // namespace holovar
