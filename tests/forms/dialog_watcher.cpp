// The watcher's timer is a thread timer: every message loop of the thread, the message boxes'
// and the file dialog's included, dispatches it.
#include "tests/forms/dialog_watcher.h"

#include <stdexcept>
#include <string>

// The common dialogs' identifiers need <windows.h> before them.
#include "platform/win32.h"

#include <dlgs.h>

#include "platform/win32_text.h"

namespace holovar {

namespace {

DialogWatcher* active_watcher = nullptr;

constexpr UINT kTickMilliseconds = 10;

bool IsStatic(HWND window) {
    wchar_t name[16] = {};
    ::GetClassNameW(window, name, 16);
    return ::lstrcmpiW(name, L"Static") == 0;
}

BOOL CALLBACK ReadBoxChild(HWND child, LPARAM seen_box) {
    if (!IsStatic(child)) return TRUE;
    auto& box = *reinterpret_cast<SeenBox*>(seen_box);
    const auto style = static_cast<DWORD>(::GetWindowLongPtrW(child, GWL_STYLE));
    if ((style & SS_TYPEMASK) == SS_ICON) {
        box.icon = reinterpret_cast<HICON>(::SendMessageW(child, STM_GETICON, 0, 0));
        return TRUE;
    }
    // A message may name many long paths.
    std::wstring text(static_cast<std::size_t>(::GetWindowTextLengthW(child)) + 1, L'\0');
    text.resize(static_cast<std::size_t>(
        ::GetWindowTextW(child, text.data(), static_cast<int>(text.size()))));
    if (!text.empty()) box.text = platform::Narrow(text);
    return TRUE;
}

struct FoundDialog {
    bool forms_too;  // also a form shown above the main window
    HWND dialog = nullptr;
};

BOOL CALLBACK FindDialog(HWND window, LPARAM found_dialog) {
    auto& found = *reinterpret_cast<FoundDialog*>(found_dialog);
    wchar_t name[16] = {};
    ::GetClassNameW(window, name, 16);
    const bool is_owned_form =
        ::lstrcmpW(name, L"HolovarForm") == 0 && ::GetWindow(window, GW_OWNER) != nullptr;
    if (::IsWindowVisible(window) &&
        (::lstrcmpW(name, L"#32770") == 0 || (found.forms_too && is_owned_form))) {
        found.dialog = window;
        return FALSE;
    }
    return TRUE;
}

}  // namespace

SeenBox ReadBox(HWND box) {
    SeenBox seen{};
    wchar_t caption[256] = {};
    ::GetWindowTextW(box, caption, 256);
    seen.caption = platform::Narrow(caption);
    seen.owner = ::GetWindow(box, GW_OWNER);
    seen.question = ::GetDlgItem(box, IDYES) != nullptr && ::GetDlgItem(box, IDNO) != nullptr;
    ::EnumChildWindows(box, &ReadBoxChild, reinterpret_cast<LPARAM>(&seen));
    return seen;
}

void PressButton(HWND dialog, int id) { ::SendMessageW(::GetDlgItem(dialog, id), BM_CLICK, 0, 0); }

void ChooseInFileDialog(HWND dialog, std::string_view path) {
    // The Explorer-style dialog's name box, or the old style's.
    HWND box = ::GetDlgItem(dialog, cmb13);
    if (box == nullptr) box = ::GetDlgItem(dialog, edt1);
    ::SetWindowTextW(box, platform::Wide(path).c_str());
    PressButton(dialog, IDOK);
}

DialogWatcher::DialogWatcher(EventLog& log)
    : log_(log), timer_(::SetTimer(nullptr, 0, kTickMilliseconds, &Tick)) {
    if (timer_ == 0 || active_watcher != nullptr) throw std::logic_error("no timer for a watcher");
    active_watcher = this;
}

DialogWatcher::~DialogWatcher() {
    ::KillTimer(nullptr, timer_);
    active_watcher = nullptr;
}

void CALLBACK DialogWatcher::Tick(HWND, UINT, UINT_PTR, DWORD) {
    if (active_watcher != nullptr) active_watcher->Look();
}

void DialogWatcher::Look() {
    // A dialog's answer may run a loop of its own, which ticks again.
    if (answering_) return;
    // Only an answer of the test's own knows what to do with a form of the program.
    FoundDialog found{.forms_too = !answers_.empty()};
    ::EnumThreadWindows(::GetCurrentThreadId(), &FindDialog, reinterpret_cast<LPARAM>(&found));
    if (found.dialog == nullptr) return;
    answering_ = true;
    if (answers_.empty()) {
        AnswerByDefault(found.dialog);
    } else {
        const Answer answer = std::move(answers_.front());
        answers_.pop_front();
        answer(found.dialog);
    }
    answering_ = false;
}

void DialogWatcher::AnswerByDefault(HWND box) {
    const SeenBox seen = ReadBox(box);
    if (seen.question) {
        questions_.push_back(seen);
        log_.push_back("question " + seen.caption + ": " + seen.text);
        PressButton(box, IDYES);
        return;
    }
    boxes_.push_back(seen);
    log_.push_back("box " + seen.caption + ": " + seen.text);
    PressButton(box, IDOK);
}

}  // namespace holovar
