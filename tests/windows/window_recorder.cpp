// WH_CALLWNDPROC sees the messages sent to the window (WM_SETTEXT, WM_DESTROY); WH_GETMESSAGE
// sees those it takes from its queue (a posted WM_CLOSE, a mark).
#include "tests/windows/window_recorder.h"

#include <stdexcept>

#include "platform/win32_text.h"

namespace holovar {

namespace {

// Hook procedures are handed no pointer of ours; both find the recorder here, and log nothing
// while it is null.
WindowRecorder* active_recorder = nullptr;

}  // namespace

// Both hooks are set for the calling thread alone, so the recorder has to be made on the thread
// that owns `window`; otherwise its messages would not pass through them.
WindowRecorder::WindowRecorder(HWND window, EventLog& log)
    : window_(window),
      log_(log),
      sent_hook_(::SetWindowsHookExW(WH_CALLWNDPROC, &OnSent, nullptr, ::GetCurrentThreadId())),
      retrieved_hook_(
          ::SetWindowsHookExW(WH_GETMESSAGE, &OnRetrieved, nullptr, ::GetCurrentThreadId())) {
    if (sent_hook_ == nullptr || retrieved_hook_ == nullptr || active_recorder != nullptr) {
        throw std::logic_error("no hooks for a recorder");
    }
    active_recorder = this;
}

WindowRecorder::~WindowRecorder() {
    ::UnhookWindowsHookEx(sent_hook_);
    ::UnhookWindowsHookEx(retrieved_hook_);
    active_recorder = nullptr;
}

std::vector<std::string> WindowRecorder::Captions() const { return captions_; }

LRESULT CALLBACK WindowRecorder::OnSent(int code, WPARAM wparam, LPARAM lparam) {
    WindowRecorder* recorder = active_recorder;
    const auto* sent = reinterpret_cast<const CWPSTRUCT*>(lparam);
    // The hook sees what is sent to every window of the thread, a control's own WM_SETTEXT
    // included, so the other windows are left out here.
    if (code == HC_ACTION && recorder != nullptr && sent->hwnd == recorder->window_) {
        if (sent->message == WM_SETTEXT) {
            const std::string caption =
                platform::Narrow(reinterpret_cast<const wchar_t*>(sent->lParam));
            recorder->captions_.push_back(caption);
            recorder->log_.push_back("caption " + caption);
            if (recorder->on_caption) recorder->on_caption(caption);
        } else if (sent->message == WM_CLOSE) {
            // Reached by a WM_CLOSE that is sent. A posted one is dispatched from the queue
            // without passing this hook and is logged in OnRetrieved, so neither is logged twice.
            recorder->log_.push_back("close");
        } else if (sent->message == WM_DESTROY) {
            recorder->log_.push_back("destroyed");
        }
    }
    return ::CallNextHookEx(nullptr, code, wparam, lparam);
}

LRESULT CALLBACK WindowRecorder::OnRetrieved(int code, WPARAM wparam, LPARAM lparam) {
    WindowRecorder* recorder = active_recorder;
    const auto* retrieved = reinterpret_cast<const MSG*>(lparam);
    // A peek that leaves the message in the queue runs this hook too, with PM_NOREMOVE; counting
    // removals alone logs each message once.
    if (code == HC_ACTION && wparam == PM_REMOVE && recorder != nullptr &&
        retrieved->hwnd == recorder->window_) {
        if (retrieved->message == WM_CLOSE) recorder->log_.push_back("close");
        if (retrieved->message == kMark) recorder->log_.push_back("mark");
    }
    return ::CallNextHookEx(nullptr, code, wparam, lparam);
}

}  // namespace holovar
