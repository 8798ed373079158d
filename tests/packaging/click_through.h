// An installer's or uninstaller's dialogs clicked through as a user does.
#pragma once

#include <string>
#include <vector>

#include "tests/packaging/started_job.h"

namespace holovar {

// Until every process of `job` has ended, presses the button of each of its pages that leads
// on (OK, Uninstall, Close) and answers `answer` (IDYES or IDNO) to each question that it asks
// in a message box. The texts of the questions; throws when the job does not end in a long
// while.
std::vector<std::string> ClickThrough(StartedJob& job, int answer);

// Presses a dialog's button as a click does, without waiting for what the click starts.
void PressDialogButton(HWND dialog, int id);

// The text of a window, in the program's UTF-8; empty when it does not answer in a while.
std::string WindowText(HWND window);

}  // namespace holovar
