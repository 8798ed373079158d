// A run's window for tests: keeps every caption and message the run gave it.
#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace holovar::test_support {

struct RecordingWindow {
    void ProcessPendingEvents() {
        ++events_calls;
        if (on_events) on_events(events_calls);
    }
    void SetCaption(std::string_view caption) { captions.emplace_back(caption); }
    void ShowMessage(std::string_view text, std::string_view title) {
        messages.push_back(std::string(title) + ": " + std::string(text));
    }

    // Called with the number of the events call, from 1: what the user does meanwhile.
    std::function<void(std::size_t)> on_events;
    std::size_t events_calls = 0;
    std::vector<std::string> captions;
    std::vector<std::string> messages;
};

}  // namespace holovar::test_support
