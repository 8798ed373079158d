// A run's front end for tests: keeps every progress the run showed, in the words a window
// shows it, and how many times the run had asked for pending events by then.
#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "conversion/conversion_run.h"

namespace holovar::test_support {

struct RecordingWindow final : RunFrontEnd {
    void HandlePendingEvents() override {
        ++events_calls;
        if (on_events) on_events(events_calls);
    }
    void ShowProgress(std::uint64_t done, std::uint64_t size) override {
        progress.push_back({done, events_calls});
        captions.push_back(ProgressCaption(done, size));
    }

    struct Progress {
        std::uint64_t done;         // bytes converted
        std::size_t events_before;  // events calls before it
        bool operator==(const Progress&) const = default;
    };

    // Called with the number of the events call, from 1: what the user does meanwhile.
    std::function<void(std::size_t)> on_events;
    std::size_t events_calls = 0;
    std::vector<Progress> progress;
    std::vector<std::string> captions;
};

}  // namespace holovar::test_support
