// What holovar-cli --verbose says of a file it converted, and of the loops' versions asked for.
#pragma once

#include <string>
#include <string_view>

#include "conversion/conversion_run.h"
#include "conversion/letter_set.h"

namespace holovar {

// "dopis.txt: utf-8 (valid UTF-8 after the first non-ASCII byte), 12 letters changed", with
// its line end.
std::string RunReport(std::string_view name, const RunResult& result);

// While HOLOVAR_LOOP_VERSION asks for a version, which version of each loop runs for `letters`,
// and for a loop that lacks the one asked for, why, with its line end:
// "HOLOVAR_LOOP_VERSION=ssse3: the letter table's loop ssse3, the UTF-8 loop sse2 (the nearest
// below ssse3)". For a name that is no version's, the fastest run.
std::string LoopVersionsReport(LetterSet letters);

}  // namespace holovar
