// What holovar-cli --verbose says of a file it converted.
#pragma once

#include <string>
#include <string_view>

#include "conversion/conversion_run.h"

namespace holovar {

// "dopis.txt: utf-8 (valid UTF-8 after the first non-ASCII byte), 12 letters changed", with
// its line end.
std::string RunReport(std::string_view name, const RunResult& result);

}  // namespace holovar
