// The command line's window for a conversion run.
#include "app/terminal_window.h"

#include <string>

#include "conversion/conversion_run.h"
#include "platform/terminal.h"

namespace holovar {

TerminalWindow::TerminalWindow()
    : progress_shown_(platform::IsTerminal(platform::Stream::kError)) {}

void TerminalWindow::SetCaption(std::string_view caption) {
    if (!progress_shown_) return;
    // The caption goes back to the bare product name when a run ends: the line is cleared.
    if (caption == kProductName) {
        ClearProgress();
        return;
    }
    std::string line = "\r";
    line += caption;
    if (caption.size() < progress_length_) line.append(progress_length_ - caption.size(), ' ');
    progress_length_ = caption.size();
    platform::WriteText(platform::Stream::kError, line);
}

void TerminalWindow::ShowMessage(std::string_view text, std::string_view) {
    ClearProgress();
    std::string line(text);
    line += '\n';
    if (!platform::WriteText(platform::Stream::kOutput, line)) output_worked_ = false;
}

void TerminalWindow::ClearProgress() {
    if (progress_length_ == 0) return;
    std::string line = "\r";
    line.append(progress_length_, ' ');
    line += '\r';
    progress_length_ = 0;
    platform::WriteText(platform::Stream::kError, line);
}

}  // namespace holovar
