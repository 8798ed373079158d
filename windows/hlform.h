// hlform: the main window, TForm1. The user names a file by typing it, through the file dialog
// or by dropping it onto the window, converts it and leaves; the window is also what a conversion
// run reports to.
#pragma once

#include <chrono>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "platform/forms/application.h"
#include "platform/forms/form.h"
#include "platform/forms/open_dialog.h"

namespace holovar {

class TForm1 : public forms::Form {
  public:
    explicit TForm1(forms::Application& application);

    // The window operations of a conversion run (with the form's own SetCaption). The run
    // asks for pending events before every byte, and looking at the queue costs far more than
    // a byte, so most calls only count down; then the clock decides: the queue is looked at
    // when a millisecond has passed since the last look.
    void ProcessPendingEvents() {
        if (--calls_until_clock_ == 0) [[unlikely]]
            ProcessEventsWhenDue();
    }
    // A message box with no owner, an OK button and no icon.
    void ShowMessage(std::string_view text, std::string_view title);

    forms::Label Label1;
    forms::Edit Edit1;
    forms::Button PrBut;
    forms::Button HolovarBut;
    forms::Button AboutBut;
    forms::Button KonecBut;
    forms::OpenDialog OpenDialog1;

    // The program's folder, with its trailing separator, and the completion message's texts;
    // set at creation.
    std::string ProgramDir;
    std::string MessageTitle;
    std::string MessagePrefix;

    // The handlers, which the layout binds.
    void FormCreate();
    void PrButClick();
    void Edit1Change();
    void HolovarButClick();
    void AboutButClick();
    void KonecButClick();
    void FormDropFiles(const std::vector<std::string>& paths);

  private:
    void LoadLanguageTexts();
    void ProcessEventsWhenDue();

    static constexpr std::uint32_t kCallsPerClockReading = 1024;
    static constexpr std::chrono::milliseconds kEventsInterval{1};

    std::uint32_t calls_until_clock_ = kCallsPerClockReading;
    std::chrono::steady_clock::time_point last_events_{};
};

}  // namespace holovar
