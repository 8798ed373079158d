// Logs what happens to the window under test: each caption set, each close request and mark it
// takes from its queue, and its destruction, through hooks on the thread.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "platform/win32.h"
#include "tests/forms/event_log.h"

namespace holovar {

class WindowRecorder {
  public:
    // A message of the tests' own, which the window ignores: posted to it, it is logged as
    // "mark" when the window takes it from its queue.
    static constexpr UINT kMark = WM_APP + 1;

    WindowRecorder(HWND window, EventLog& log);
    ~WindowRecorder();
    WindowRecorder(const WindowRecorder&) = delete;
    WindowRecorder& operator=(const WindowRecorder&) = delete;

    // Runs after a caption has been logged, before the window takes it.
    std::function<void(const std::string& caption)> on_caption;

    // The captions set so far, in order.
    std::vector<std::string> Captions() const;

  private:
    static LRESULT CALLBACK OnSent(int code, WPARAM wparam, LPARAM lparam);
    static LRESULT CALLBACK OnRetrieved(int code, WPARAM wparam, LPARAM lparam);

    HWND window_;
    EventLog& log_;
    std::vector<std::string> captions_;
    HHOOK sent_hook_;
    HHOOK retrieved_hook_;
};

}  // namespace holovar
