// What the run's tests share: sample contents, their unaccented copies, and a run that gives
// its I/O error instead of throwing it.
#pragma once

#include <gtest/gtest.h>

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "conversion/conversion_run.h"
#include "conversion/output_path.h"
#include "conversion/run_buffers.h"
#include "conversion/unaccent.h"
#include "platform/byte_file.h"
#include "platform/io_error.h"
#include "tests/conversion/recording_window.h"

namespace holovar::test_support {

// `size` bytes running through every byte value from `first`, the Czech letters among them.
inline std::string SampleBytes(std::size_t size, unsigned first = 0) {
    std::string bytes(size, '\0');
    for (std::size_t i = 0; i < size; ++i) bytes[i] = static_cast<char>((first + i * 7) % 256);
    return bytes;
}

inline std::string Unaccented(std::string bytes) {
    for (char& byte : bytes) {
        byte = static_cast<char>(UnaccentByte(static_cast<std::uint8_t>(byte)));
    }
    return bytes;
}

// The run that the window starts, on `input` with its copy beside it; the path of the copy.
inline std::string CopyBeside(std::string_view input, RunFrontEnd& front_end) {
    RunBuffers buffers;
    return ConversionRun(input, OutputPathFor(input), RunSettings{}, front_end, buffers).copy_path;
}

// The run's I/O error, or nothing when it completed; a completed run names the copy it wrote.
inline std::optional<platform::IoError> RunOn(std::string_view input, RecordingWindow& window) {
    try {
        EXPECT_EQ(CopyBeside(input, window), OutputPathFor(input));
    } catch (const platform::IoError& error) {
        return error;
    }
    return std::nullopt;
}

}  // namespace holovar::test_support
