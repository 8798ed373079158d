// The command line's window for a conversion run.
#include "app/terminal_window.h"

#include <string>

#include "platform/terminal.h"

namespace holovar {

TerminalWindow::TerminalWindow(bool messages_on_error)
    : progress_shown_(platform::IsTerminal(platform::Stream::kError)),
      messages_on_error_(messages_on_error) {}

void TerminalWindow::ShowProgress(std::uint64_t done, std::uint64_t size) {
    if (!progress_shown_) return;
    const std::string caption = ProgressCaption(done, size);
    std::string line = "\r";
    line += caption;
    // The carriage return only moves the cursor back, so a shorter caption is padded over the
    // older one's tail: 9 characters after 12 get 3 spaces.
    if (caption.size() < progress_length_) line.append(progress_length_ - caption.size(), ' ');
    progress_length_ = caption.size();
    platform::WriteText(platform::Stream::kError, line);
}

void TerminalWindow::ShowMessage(std::string_view text) {
    ClearProgress();
    // With a copy on standard output and no terminal on standard error, the message is dropped and
    // counts as no failure.
    if (messages_on_error_ && !progress_shown_) return;
    std::string line(text);
    line += '\n';
    const platform::Stream stream =
        messages_on_error_ ? platform::Stream::kError : platform::Stream::kOutput;
    if (!platform::WriteText(stream, line)) output_worked_ = false;
}

void TerminalWindow::ClearProgress() {
    // A length of zero means no progress line is on the screen, so repeated calls write nothing.
    if (progress_length_ == 0) return;
    std::string line = "\r";
    line.append(progress_length_, ' ');
    line += '\r';
    progress_length_ = 0;
    platform::WriteText(platform::Stream::kError, line);
}

}  // namespace holovar
