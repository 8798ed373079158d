// Several paths in one line of text, as the system's file dialog writes several names: each in
// double quotes, separated by blanks. No Windows name holds a double quote, so the quotes
// delimit every path exactly.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace holovar::platform {

// The paths that `text` names, at least one: those of a list in the form above, or else the
// whole text as one path, without one pair of double quotes around it, as Explorer's "Copy as
// path" gives it.
std::vector<std::string> PathsInList(std::string_view text);

// The text that names `paths`: one path as it is, several in the form above; empty for none.
std::string PathListText(const std::vector<std::string>& paths);

}  // namespace holovar::platform
