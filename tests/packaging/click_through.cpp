// The job's dialogs are its visible top-level windows of the system's dialog class; their
// buttons are pressed by the notification that a click sends.
#include "tests/packaging/click_through.h"

#include <chrono>
#include <map>
#include <set>
#include <stdexcept>
#include <string_view>
#include <utility>

#include "platform/win32.h"
#include "platform/win32_text.h"

namespace holovar {

namespace {

// Only a guard against a hang.
constexpr auto kLongWhile = std::chrono::seconds(60);
constexpr auto kPressAgainAfter = std::chrono::seconds(2);

BOOL CALLBACK AddText(HWND child, LPARAM text) {
    *reinterpret_cast<std::string*>(text) += WindowText(child) + "\n";
    return TRUE;
}

}  // namespace

void PressDialogButton(HWND dialog, int id) {
    ::PostMessageW(dialog, WM_COMMAND, MAKEWPARAM(id, BN_CLICKED),
                   reinterpret_cast<LPARAM>(::GetDlgItem(dialog, id)));
}

std::string WindowText(HWND window) {
    // Asked of the window itself, which another process's combo box answers with its choice.
    wchar_t text[1024] = {};
    DWORD_PTR length = 0;
    if (!::SendMessageTimeoutW(window, WM_GETTEXT, 1024, reinterpret_cast<LPARAM>(text),
                               SMTO_ABORTIFHUNG, 10000, &length)) {
        return "";
    }
    return platform::Narrow(std::wstring_view(text, length));
}

std::vector<std::string> ClickThrough(StartedJob& job, int answer) {
    std::vector<std::string> questions;
    std::set<HWND> answered;
    // The caption of the button that leads on, as last pressed on each page window, and when:
    // a page that has not moved on is pressed again only after a while, in case the press came
    // before the page could take it.
    std::map<HWND, std::pair<std::string, std::chrono::steady_clock::time_point>> pressed;
    const auto give_up = std::chrono::steady_clock::now() + kLongWhile;
    while (!job.HasEnded(std::chrono::milliseconds(20))) {
        if (std::chrono::steady_clock::now() > give_up) {
            throw std::runtime_error("the dialogs' program did not end");
        }
        for (const HWND dialog : job.Dialogs()) {
            if (::GetDlgItem(dialog, IDYES) != nullptr && ::GetDlgItem(dialog, IDNO) != nullptr) {
                if (!answered.insert(dialog).second) continue;
                std::string text;
                ::EnumChildWindows(dialog, &AddText, reinterpret_cast<LPARAM>(&text));
                questions.push_back(text);
                PressDialogButton(dialog, answer);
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
            PressDialogButton(dialog, IDOK);
        }
    }
    return questions;
}

}  // namespace holovar
