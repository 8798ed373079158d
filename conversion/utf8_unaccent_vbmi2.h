// The AVX-512 VBMI2 version of the UTF-8 conversion, which the list of x86 versions offers to
// a processor that has VBMI2.
#pragma once

#include "conversion/letter_set.h"
#include "conversion/utf8_unaccent.h"

namespace holovar {

// The version for `letters`.
Utf8UnaccentFunction Utf8UnaccentAvx512Vbmi2(LetterSet letters);

}  // namespace holovar
