// Steps that a test takes while the program is inside a message loop of its own (a modal
// form's, a dialog's): one step a tick of a thread timer, which every loop of the thread runs.
#pragma once

#include <deque>
#include <functional>

#include "platform/win32.h"

namespace holovar {

class TimedSteps {
  public:
    explicit TimedSteps(std::deque<std::function<void()>> steps);
    ~TimedSteps();
    TimedSteps(const TimedSteps&) = delete;
    TimedSteps& operator=(const TimedSteps&) = delete;

  private:
    static void CALLBACK Tick(HWND, UINT, UINT_PTR, DWORD);

    std::deque<std::function<void()>> steps_;
    UINT_PTR timer_;
};

}  // namespace holovar
