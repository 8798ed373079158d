// A program started from a test together with every process that it starts in turn, watched
// until all of them have ended: the uninstaller runs from a copy of itself that it starts in
// the temporary folder, and the first process ends at once.
#pragma once

#include <chrono>
#include <memory>
#include <string>
#include <type_traits>
#include <vector>

#include "platform/win32.h"

namespace holovar {

struct HandleCloser {
    void operator()(HANDLE handle) const { ::CloseHandle(handle); }
};
using UniqueKernelHandle = std::unique_ptr<std::remove_pointer_t<HANDLE>, HandleCloser>;

class StartedJob {
  public:
    explicit StartedJob(std::wstring command_line);
    // Ends the processes that are still running.
    ~StartedJob();
    StartedJob(const StartedJob&) = delete;
    StartedJob& operator=(const StartedJob&) = delete;

    // True once every process has ended; waits for that for at most `wait`.
    bool HasEnded(std::chrono::milliseconds wait);

    // The first process's exit status, once all have ended.
    DWORD ExitStatus() const;

    // Whether `window` belongs to one of the processes.
    bool Owns(HWND window) const;

    // The processes' visible top-level windows of the system's dialog class: their pages and
    // message boxes.
    std::vector<HWND> Dialogs() const;

  private:
    UniqueKernelHandle job_;
    UniqueKernelHandle port_;
    UniqueKernelHandle process_;
    bool ended_ = false;
};

// Runs `command_line` and waits until every process has ended; the first one's exit status.
DWORD RunToTheEnd(std::wstring command_line);

}  // namespace holovar
