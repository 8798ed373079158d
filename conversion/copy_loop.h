// The copy of an open input written by one thread: read a buffer, convert it chunk by chunk,
// write it, and show the progress that the copy now holds.
#pragma once

#include <cstdint>

#include "conversion/run_buffers.h"
#include "conversion/run_progress.h"
#include "conversion/text_unaccenter.h"
#include "platform/byte_file.h"

namespace holovar {

// Converts the rest of `input` into `output` with `converter`, which is new; `size` is the input's
// size as measured before, against which the progress is reckoned. `front_end` handles its events
// before each chunk of at most kRunChunkSize and before each progress update, which counts only
// the input's bytes whose converted bytes the system has taken. The first failure ends the
// copy; the progress has then been shown up to the bytes that the system took before it.
void WriteCopy(platform::ByteReader& input, platform::ByteSink& output, std::uint64_t size,
               TextUnaccenter& converter, RunFrontEnd& front_end, RunBuffers& buffers);

}  // namespace holovar
