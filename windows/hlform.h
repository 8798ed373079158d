// hlform: the main window, TForm1. The user names a file, or several, by typing them, through
// the file dialog or by dropping them onto the window, converts them and leaves; the window is
// also what a conversion run reports to.
#pragma once

#include <chrono>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "conversion/conversion_run.h"
#include "conversion/run_buffers.h"
#include "forms/application.h"
#include "forms/form.h"
#include "forms/open_dialog.h"
#include "windows/copy_messages.h"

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
    forms::CheckBox CheckBox1;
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
    // A chosen file and the name of its copy.
    struct FileAndCopy {
        std::string input;
        std::string copy;
    };

    // Which file of a run of several is being converted, as the caption shows it: 2/3.
    struct FileNumber {
        std::size_t number;
        std::size_t count;
    };

    void LoadLanguageTexts();
    std::vector<std::string> ChosenPaths() const;
    // How the chosen files are converted: with the letters that the box asks for, and no copy
    // over any of `chosen`.
    RunSettings ChosenSettings(const platform::InputFiles& chosen) const;

    // Asks before copies replace files there; the files to convert, without those whose copies
    // the user keeps. A copy's name that holds another of `chosen` is not asked about: the run
    // refuses it.
    std::vector<FileAndCopy> FilesToConvert(const std::vector<std::string>& inputs,
                                            const platform::InputFiles& chosen);
    // One chosen file: an error goes to the error box and ends the run.
    void ConvertFile(const FileAndCopy& file, const RunSettings& settings);
    // The run of a file, through the window's buffers.
    void Convert(const FileAndCopy& file, const RunSettings& settings);
    // Several chosen files, in turn: a failed one shows its error and the next goes on.
    void ConvertFiles(const std::vector<FileAndCopy>& files, const RunSettings& settings);

    std::string ProgressText(std::uint64_t done, std::uint64_t size) const;

    void HandlePendingEvents() override;
    void ShowProgress(std::uint64_t done, std::uint64_t size) override;
    // Handles the queue's events now, and starts the millisecond over.
    void ProcessEvents();

    std::chrono::steady_clock::time_point last_events_{};
    // The buffers of every run, allocated once; a run started during another one, whose events
    // come between its chunks, finds them in use and takes buffers of its own.
    RunBuffers buffers_;
    bool buffers_in_use_ = false;
    CopyMessageTexts copy_texts_;
    // Set while a run of several files converts one of them.
    std::optional<FileNumber> file_number_;
};

}  // namespace holovar
