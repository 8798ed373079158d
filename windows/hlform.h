// hlform: the main window, TForm1. The user names a file by typing it, through the file dialog
// or by dropping it onto the window, converts it and leaves; the window is also what a conversion
// run reports to.
#pragma once

#include <chrono>
#include <cstdint>
#include <string>
#include <vector>

#include "conversion/conversion_run.h"
#include "platform/forms/application.h"
#include "platform/forms/form.h"
#include "platform/forms/open_dialog.h"

namespace holovar {

// The window is also the front end of the runs it starts: their progress shows in its caption.
class TForm1 : public forms::Form, private RunFrontEnd {
  public:
    explicit TForm1(forms::Application& application);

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
    std::string ChosenPath() const;

    void HandlePendingEvents() override;
    void ShowProgress(std::uint64_t done, std::uint64_t size) override;
    // Handles the queue's events now, and starts the millisecond over.
    void ProcessEvents();

    std::chrono::steady_clock::time_point last_events_{};
};

}  // namespace holovar
