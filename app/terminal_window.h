// The conversion run's front end on the command line: progress rewritten in place on a
// terminal, the completion message on standard output, or on a terminal's standard error while
// standard output carries a copy.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string_view>

#include "conversion/conversion_run.h"

namespace holovar {

class TerminalWindow final : public RunFrontEnd {
  public:
    // With `messages_on_error`, the completion message goes to standard error, and only when it
    // is a terminal.
    explicit TerminalWindow(bool messages_on_error);

    // A terminal has no events to wait for.
    void HandlePendingEvents() override {}
    void ShowProgress(std::uint64_t done, std::uint64_t size) override;
    // Clears the progress line first.
    void ShowMessage(std::string_view text);
    // Clears the progress line, as a run ends.
    void ClearProgress();

    // False once standard output refused a message.
    bool OutputWorked() const { return output_worked_; }

  private:
    bool progress_shown_;
    bool messages_on_error_;
    std::size_t progress_length_ = 0;
    bool output_worked_ = true;
};

}  // namespace holovar
