// holovar-window-bench FILE: one conversion run in the window program's own main window, timed
// from the click on the convert button (or, when the copy is there already, from the Yes to the
// question whether to replace it) to the completion message, which is dismissed as soon as it
// appears. Meanwhile a second thread posts a message to the window every few
// milliseconds and notes how long each waited before the window took it from its queue, until
// the run ended and the message box began to be made.
// Prints "SECONDS LONGEST_WAIT_MS"; exits with 1 when the run ended with an error box.
#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <exception>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

#include "conversion/product_name.h"
#include "forms/application.h"
#include "platform/command_line.h"
#include "platform/win32.h"
#include "platform/win32_text.h"
#include "windows/hlform.h"

namespace holovar {
namespace {

using Clock = std::chrono::steady_clock;

// The message posted to the window; the window has no use for it and lets it pass.
constexpr UINT kProbeMessage = WM_APP + 0x4B1;
constexpr std::chrono::milliseconds kProbeInterval{5};

// Posts probes to a window from a thread of its own and measures their waits, through a hook
// that sees every message the window's thread takes from its queue.
class ProbePoster {
  public:
    explicit ProbePoster(HWND window) : window_(window) {
        instance_ = this;
        hook_ = ::SetWindowsHookExW(WH_GETMESSAGE, Taken, nullptr, ::GetCurrentThreadId());
        if (hook_ == nullptr) throw std::runtime_error("SetWindowsHookEx failed");
    }
    ~ProbePoster() {
        Stop();
        ::UnhookWindowsHookEx(hook_);
        instance_ = nullptr;
    }
    ProbePoster(const ProbePoster&) = delete;
    ProbePoster& operator=(const ProbePoster&) = delete;

    void Start() {
        thread_ = std::thread([this] { Post(); });
    }
    void Stop() {
        stopping_ = true;
        if (thread_.joinable()) thread_.join();
    }

    // The longest wait of a probe between `start` and `end`: of those posted then, how long
    // each waited until it was taken or until `end`.
    Clock::duration LongestWaitBetween(Clock::time_point start, Clock::time_point end) const {
        Clock::duration longest{};
        for (const Probe& probe : probes_) {
            if (probe.posted >= start && probe.posted < end) {
                longest = std::max(longest, std::min(probe.wait, end - probe.posted));
            }
        }
        return longest;
    }

  private:
    struct Probe {
        Clock::time_point posted;
        Clock::duration wait;
    };

    void Post() {
        while (!stopping_) {
            taken_.store(false);
            posted_at_ = Clock::now();
            // Publishes posted_at_ to the hook, which reads it after taking the probe.
            posted_count_.fetch_add(1, std::memory_order_release);
            if (!::PostMessageW(window_, kProbeMessage, 0, 0)) return;
            // One probe at a time: the next is posted once this one was taken. The wait itself
            // is measured by the hook, so looking only every millisecond loses nothing.
            while (!taken_.load(std::memory_order_acquire) && !stopping_) {
                std::this_thread::sleep_for(std::chrono::milliseconds(1));
            }
            std::this_thread::sleep_for(kProbeInterval);
        }
    }

    static LRESULT CALLBACK Taken(int code, WPARAM removal, LPARAM message) {
        const MSG& taken = *reinterpret_cast<const MSG*>(message);
        if (code == HC_ACTION && removal == PM_REMOVE && taken.message == kProbeMessage) {
            const Clock::time_point now = Clock::now();
            instance_->posted_count_.load(std::memory_order_acquire);
            const Clock::time_point posted = instance_->posted_at_;
            instance_->probes_.push_back({posted, now - posted});
            instance_->taken_.store(true, std::memory_order_release);
        }
        return ::CallNextHookEx(nullptr, code, removal, message);
    }

    static inline ProbePoster* instance_ = nullptr;
    HWND window_;
    HHOOK hook_;
    std::thread thread_;
    std::atomic<bool> stopping_ = false;
    std::atomic<bool> taken_ = false;
    std::atomic<int> posted_count_ = 0;
    Clock::time_point posted_at_{};
    std::vector<Probe> probes_;  // the window's thread only
};

// Notes when the first dialog of this thread after any question is created (the run is over
// then, its files closed) and when it is activated, and its caption, and closes it. The
// question whether to replace the copy is answered Yes, and when, noted.
class DialogCatcher {
  public:
    DialogCatcher() {
        instance_ = this;
        hook_ = ::SetWindowsHookExW(WH_CBT, Activated, nullptr, ::GetCurrentThreadId());
        if (hook_ == nullptr) throw std::runtime_error("SetWindowsHookEx failed");
    }
    ~DialogCatcher() {
        ::UnhookWindowsHookEx(hook_);
        instance_ = nullptr;
    }
    DialogCatcher(const DialogCatcher&) = delete;
    DialogCatcher& operator=(const DialogCatcher&) = delete;

    Clock::time_point AnsweredAt() const { return answered_at_; }
    Clock::time_point CreatedAt() const { return created_at_; }
    Clock::time_point ShownAt() const { return shown_at_; }
    const std::string& Caption() const { return caption_; }

  private:
    static LRESULT CALLBACK Activated(int code, WPARAM window, LPARAM details) {
        const HWND dialog = reinterpret_cast<HWND>(window);
        wchar_t class_name[16] = {};
        const bool is_dialog = (code == HCBT_CREATEWND || code == HCBT_ACTIVATE) &&
                               ::GetClassNameW(dialog, class_name, 16) > 0 &&
                               std::wstring(class_name) == L"#32770";
        if (is_dialog && code == HCBT_CREATEWND && !instance_->created_) {
            instance_->created_at_ = Clock::now();
            instance_->created_ = true;
        }
        if (is_dialog && code == HCBT_ACTIVATE && !instance_->caught_ &&
            ::GetDlgItem(dialog, IDYES) != nullptr) {
            instance_->created_ = false;
            instance_->answered_at_ = Clock::now();
            ::PostMessageW(dialog, WM_COMMAND, IDYES, 0);
        } else if (is_dialog && code == HCBT_ACTIVATE && !instance_->caught_) {
            instance_->shown_at_ = Clock::now();
            instance_->caught_ = true;
            wchar_t caption[256] = {};
            ::GetWindowTextW(dialog, caption, 256);
            instance_->caption_ = platform::Narrow(caption);
            ::PostMessageW(dialog, WM_COMMAND, IDOK, 0);
        }
        return ::CallNextHookEx(nullptr, code, window, details);
    }

    static inline DialogCatcher* instance_ = nullptr;
    HHOOK hook_;
    bool created_ = false;
    bool caught_ = false;
    Clock::time_point answered_at_{};
    Clock::time_point created_at_{};
    Clock::time_point shown_at_{};
    std::string caption_;
};

int Run(const std::string& input) {
    forms::Application application;
    application.SetTitle(kProductName);
    TForm1& form = application.CreateForm<TForm1>();
    form.Show();
    form.Edit1.SetText(input);
    if (!form.HolovarBut.Enabled()) {
        std::fprintf(stderr, "holovar-window-bench: the window finds no file %s\n", input.c_str());
        return 2;
    }
    application.ProcessMessages();

    DialogCatcher catcher;
    ProbePoster poster(form.Handle());
    const Clock::time_point clicked = Clock::now();
    poster.Start();
    ::SendMessageW(form.HolovarBut.Handle(), BM_CLICK, 0, 0);
    poster.Stop();

    const Clock::time_point shown = catcher.ShownAt();
    const Clock::time_point started = std::max(clicked, catcher.AnsweredAt());
    const std::chrono::duration<double> seconds = shown - started;
    // The waits during the run; the message boxes' own making is the system's.
    const std::chrono::duration<double, std::milli> longest =
        poster.LongestWaitBetween(started, catcher.CreatedAt());
    std::printf("%.6f %.3f\n", seconds.count(), longest.count());
    if (catcher.Caption() == kProductName) {
        std::fprintf(stderr, "holovar-window-bench: the run ended with an error box\n");
    }
    return catcher.Caption() == kProductName ? 1 : 0;
}

}  // namespace
}  // namespace holovar

int main(int argc, char** argv) {
    const std::vector<std::string> arguments = holovar::platform::CommandLineArguments(argc, argv);
    if (arguments.size() != 1) {
        std::fprintf(stderr, "Usage: holovar-window-bench FILE\n");
        return 2;
    }
    try {
        return holovar::Run(arguments[0]);
    } catch (const std::exception& error) {
        std::fprintf(stderr, "holovar-window-bench: %s\n", error.what());
        return 1;
    }
}
