// The job's dialogs are its visible top-level windows of the system's dialog class; their
// buttons are pressed by the notification that a click sends.
#include "tests/packaging/click_through.h"

#include <chrono>
#include <map>
#include <set>
#include <stdexcept>
#include <utility>

#include "platform/win32.h"
#include "platform/win32_text.h"

namespace holovar {

namespace {

// Only a guard against a hang.
constexpr auto kLongWhile = std::chrono::seconds(60);
constexpr auto kPressAgainAfter = std::chrono::seconds(2);

std::wstring WindowText(HWND window) {
    wchar_t text[1024] = {};
    ::GetWindowTextW(window, text, 1024);
    return text;
}

struct JobWindows {
    const StartedJob& job;
    std::vector<HWND> dialogs = {};
};

BOOL CALLBACK AddJobDialog(HWND window, LPARAM job_windows) {
    auto& found = *reinterpret_cast<JobWindows*>(job_windows);
    wchar_t name[32] = {};
    ::GetClassNameW(window, name, 32);
    if (::IsWindowVisible(window) && ::lstrcmpW(name, L"#32770") == 0 && found.job.Owns(window)) {
        found.dialogs.push_back(window);
    }
    return TRUE;
}

BOOL CALLBACK AddText(HWND child, LPARAM text) {
    *reinterpret_cast<std::wstring*>(text) += WindowText(child) + L"\n";
    return TRUE;
}

// Presses a dialog's button as a click does, without waiting for what the click starts.
void Press(HWND dialog, int id) {
    ::PostMessageW(dialog, WM_COMMAND, MAKEWPARAM(id, BN_CLICKED),
                   reinterpret_cast<LPARAM>(::GetDlgItem(dialog, id)));
}

}  // namespace

std::vector<std::string> ClickThrough(StartedJob& job, int answer) {
    std::vector<std::string> questions;
    std::set<HWND> answered;
    // The caption of the button that leads on, as last pressed on each page window, and when:
    // a page that has not moved on is pressed again only after a while, in case the press came
    // before the page could take it.
    std::map<HWND, std::pair<std::wstring, std::chrono::steady_clock::time_point>> pressed;
    const auto give_up = std::chrono::steady_clock::now() + kLongWhile;
    while (!job.HasEnded(std::chrono::milliseconds(20))) {
        if (std::chrono::steady_clock::now() > give_up) {
            throw std::runtime_error("the dialogs' program did not end");
        }
        JobWindows found{job};
        ::EnumWindows(&AddJobDialog, reinterpret_cast<LPARAM>(&found));
        for (const HWND dialog : found.dialogs) {
            if (::GetDlgItem(dialog, IDYES) != nullptr && ::GetDlgItem(dialog, IDNO) != nullptr) {
                if (!answered.insert(dialog).second) continue;
                std::wstring text;
                ::EnumChildWindows(dialog, &AddText, reinterpret_cast<LPARAM>(&text));
                questions.push_back(platform::Narrow(text));
                Press(dialog, answer);
                continue;
            }
            const HWND on = ::GetDlgItem(dialog, IDOK);
            if (on == nullptr || !::IsWindowEnabled(dialog) || !::IsWindowEnabled(on) ||
                !::IsWindowVisible(on)) {
                continue;
            }
            const auto now = std::chrono::steady_clock::now();
            const auto last = pressed.find(dialog);
            if (last != pressed.end() && last->second.first == WindowText(on) &&
                now - last->second.second < kPressAgainAfter) {
                continue;
            }
            pressed[dialog] = {WindowText(on), now};
            Press(dialog, IDOK);
        }
    }
    return questions;
}

}  // namespace holovar
