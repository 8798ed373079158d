// The Unix side of the files that the Windows tests use under Wine, for what Wine itself cannot
// do to them: Wine's names of the files there, and commands of /bin/sh run on them.
#pragma once

#include <string>
#include <string_view>

namespace holovar::test_support {

// The Windows name of the file `unix_name` of the Unix side.
std::wstring DosNameOfUnixFile(const char* unix_name);

// The Unix name of `path`, quoted for /bin/sh.
std::string QuotedUnixName(std::string_view path);

// Runs `command` with /bin/sh and waits until it is done; throws when it failed.
void RunOnUnixSide(const std::string& command);

}  // namespace holovar::test_support
