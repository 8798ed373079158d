// The conversion run's window for the command line: progress rewritten in place on a terminal,
// the completion message on standard output.
#pragma once

#include <cstddef>
#include <string_view>

namespace holovar {

class TerminalWindow {
  public:
    TerminalWindow();

    // A terminal has no events to wait for.
    void ProcessPendingEvents() {}
    void SetCaption(std::string_view caption);
    void ShowMessage(std::string_view text, std::string_view title);

    // False once standard output refused a message.
    bool OutputWorked() const { return output_worked_; }

  private:
    void ClearProgress();

    bool progress_shown_;
    std::size_t progress_length_ = 0;
    bool output_worked_ = true;
};

}  // namespace holovar
