// The application object: the title, the forms it created, the event loop, the handling of
// pending events, and the standard error box for an error that escapes an event handler.
#pragma once

#include <exception>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/win32.h"

namespace holovar::forms {

class Form;

class Application {
  public:
    // Registers the class of the forms' windows, with the program's icon.
    Application();
    ~Application();
    Application(const Application&) = delete;
    Application& operator=(const Application&) = delete;

    // Names the error boxes.
    void SetTitle(std::string_view title);
    const std::string& Title() const { return title_; }

    // Creates a form that lives as long as the application; the first is the main form,
    // whose closing ends the event loop.
    template <class F>
    F& CreateForm() {
        auto form = std::make_unique<F>(*this);
        F& created = *form;
        forms_.push_back(std::move(form));
        return created;
    }

    // Shows the main form and handles events until it has closed; returns the exit code.
    int Run();

    // Handles every event that is waiting, then returns without waiting for more.
    void ProcessMessages();

    // The standard error box: the error's text and a full stop, under the title, with the
    // error icon, owned by the active window. Out of memory (std::bad_alloc, or none left to
    // build the text), it says "Not enough memory.". The program goes on afterwards.
    void HandleException(std::exception_ptr error) noexcept;

    // For the forms' own loops: one message, through the dialog keys of the form it is for.
    void Dispatch(MSG& message);

    bool IsMainForm(const Form& form) const;

    // The window that owns the other forms; none before the main form exists.
    HWND MainWindow() const;

  private:
    ATOM form_class_;
    std::string title_;
    std::wstring wide_title_;  // for the error box when no memory is left
    std::vector<std::unique_ptr<Form>> forms_;
};

}  // namespace holovar::forms
