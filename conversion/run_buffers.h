// The buffers that a run reads its input into and converts it into, kept by a front end that
// converts many files from one run to the next, so that a small file pays for no allocation.
#pragma once

#include <cstddef>

#include "conversion/text_unaccenter.h"
#include "platform/byte_file.h"

namespace holovar {

struct RunBuffers {
    // The most bytes that the output holds: those left from the last write, less than a
    // buffer's length, and those that the chunks of one read give: its own, those the converter
    // held back before it, and the room that the last chunk needs for what it may hold back.
    static constexpr std::size_t kOutputSize =
        2 * platform::kByteFileBufferSize + 2 * TextUnaccenter::kMostHeldBack;

    platform::ByteBuffer input{platform::kByteFileBufferSize};
    platform::ByteBuffer output{kOutputSize};
};

}  // namespace holovar
