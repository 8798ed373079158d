// The application object over the thread's message queue.
#include "forms/application.h"

#include <commctrl.h>

#include <new>

#include "forms/form.h"
#include "forms/message_box.h"
#include "platform/win32_text.h"
#include "resources/resource_ids.h"

namespace holovar::forms {

Application::Application() {
    // Loads the common controls, whose version 6 the program's manifest asks for: the system
    // controls of the forms then take the visual styles.
    ::InitCommonControls();
    const HICON icon = ::LoadIconW(::GetModuleHandleW(nullptr), MAKEINTRESOURCEW(IDI_PROGRAM));
    form_class_ = Form::RegisterFormClass(icon);
}

Application::~Application() {
    forms_.clear();
    Form::UnregisterFormClass();
}

void Application::SetTitle(std::string_view title) {
    title_ = title;
    wide_title_ = platform::Wide(title);
}

int Application::Run() {
    if (forms_.empty()) return 0;
    forms_.front()->Show();
    MSG message{};
    while (::GetMessageW(&message, nullptr, 0, 0) > 0) Dispatch(message);
    return static_cast<int>(message.wParam);
}

void Application::ProcessMessages() {
    MSG message{};
    while (::PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE)) {
        if (message.message == WM_QUIT) {
            // The program is ending: the main loop must see the request too.
            ::PostQuitMessage(static_cast<int>(message.wParam));
            return;
        }
        Dispatch(message);
    }
}

void Application::Dispatch(MSG& message) {
    if (message.hwnd != nullptr) {
        const HWND root = ::GetAncestor(message.hwnd, GA_ROOT);
        const bool is_form = root != nullptr && ::GetClassLongPtrW(root, GCW_ATOM) == form_class_;
        // Tab, Shift+Tab, the arrows, access keys, Enter and Esc.
        if (is_form && ::IsDialogMessageW(root, &message)) return;
    }
    ::TranslateMessage(&message);
    ::DispatchMessageW(&message);
}

void Application::HandleException(std::exception_ptr error) noexcept {
    const HWND owner = ::GetActiveWindow();
    try {
        std::string text;
        try {
            std::rethrow_exception(error);
        } catch (const std::bad_alloc&) {
            throw;
        } catch (const std::exception& exception) {
            text = exception.what();
        } catch (...) {
            text = "Unknown error";
        }
        text += '.';
        ShowErrorBox(owner, text, title_);
    } catch (...) {
        // Out of memory, or too little left to build the error's text: a text that takes none,
        // under the title made when it was set. An exception leaving here would end the program
        // inside the window procedure.
        ShowErrorBox(owner, L"Not enough memory.", wide_title_.c_str());
    }
}

bool Application::IsMainForm(const Form& form) const {
    return !forms_.empty() && forms_.front().get() == &form;
}

HWND Application::MainWindow() const { return forms_.empty() ? nullptr : forms_.front()->Handle(); }

}  // namespace holovar::forms
