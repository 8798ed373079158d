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

}  // namespace holovar
