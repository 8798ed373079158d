// The copy of an open input written by two threads in turns: the run's own thread and a helper
// each read, convert and write every other part of the input, so that one of them converts
// while the other reads and writes, and each part's bytes stay in one processor's caches.
#pragma once

#include <cstdint>

#include "conversion/conversion_run.h"
#include "conversion/text_encoding.h"
#include "platform/byte_file.h"

namespace holovar {

// Converts the rest of `input` into `output` in `encoding`; `size` is the input's size as
// measured before, against which the progress is reckoned. Only the calling thread calls
// `front_end`: before each chunk it converts itself, and before each progress update, which
// comes once the bytes it counts are in the copy. The two threads take their turns at the files
// in the same order on every run. The first failure stops both threads before their next file
// operation and is thrown once the helper has ended; the progress has then been shown up to
// the bytes that the system took before it.
void WriteCopyInTurns(platform::ByteReader& input, platform::ByteWriter& output, std::uint64_t size,
                      TextEncoding encoding, RunFrontEnd& front_end);

}  // namespace holovar
