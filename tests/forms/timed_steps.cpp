// One set of steps at a time, found by the timer's callback.
#include "tests/forms/timed_steps.h"

#include <stdexcept>
#include <utility>

namespace holovar {

namespace {

// SetTimer's callback is given no pointer of the caller's, so Tick finds its object here.
TimedSteps* active_steps = nullptr;

constexpr UINT kTickMilliseconds = 10;

}  // namespace

TimedSteps::TimedSteps(std::deque<std::function<void()>> steps)
    : steps_(std::move(steps)), timer_(::SetTimer(nullptr, 0, kTickMilliseconds, &Tick)) {
    if (timer_ == 0 || active_steps != nullptr) throw std::logic_error("no timer for the steps");
    active_steps = this;
}

TimedSteps::~TimedSteps() {
    ::KillTimer(nullptr, timer_);
    active_steps = nullptr;
}

void CALLBACK TimedSteps::Tick(HWND, UINT, UINT_PTR, DWORD) {
    if (active_steps == nullptr || active_steps->steps_.empty()) return;
    // The step is taken off the queue before it runs: it may start a message loop of its own,
    // whose ticks must find the next step and not this one again.
    const std::function<void()> step = std::move(active_steps->steps_.front());
    active_steps->steps_.pop_front();
    step();
}

}  // namespace holovar
