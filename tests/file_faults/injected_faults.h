// The system errors that the fault tests inject at every file operation, with the text each
// must end the run with.
#pragma once

#include <string_view>

#include "tests/file_faults/file_faults.h"

namespace holovar::test_support {

struct InjectedFault {
    platform::file_faults::SystemError error;
    std::string_view text;
};

inline constexpr InjectedFault kInjectedFaults[] = {
    {platform::file_faults::SystemError::kNotFound, "File not found"},
    {platform::file_faults::SystemError::kAccessDenied, "File access denied"},
    {platform::file_faults::SystemError::kDiskFull, "Disk full"},
};

}  // namespace holovar::test_support
