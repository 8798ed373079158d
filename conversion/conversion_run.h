// One conversion run: the unaccented copy of a file written beside it, chunk by chunk, with the
// front end that started it told the progress and asked to handle its events between chunks.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "conversion/run_buffers.h"
#include "conversion/text_encoding.h"

namespace holovar {

inline constexpr std::string_view kOutputIsInputText = "Output file is the input file";

// The most bytes that a run converts between two calls of HandlePendingEvents: little enough that a
// window answers well within a few milliseconds, and enough that the calls cost next to nothing.
inline constexpr std::size_t kRunChunkSize = 64 * 1024;

// What a run tells the front end that started it (a window, a terminal), and asks of it; both
// are called on the thread that started the run.
class RunFrontEnd {
  public:
    virtual ~RunFrontEnd() = default;

    // Before each chunk that the run converts and before each progress update:
    // the user's events meanwhile, such as clicks and close requests.
    virtual void HandlePendingEvents() = 0;

    // At each multiple of the progress step, once the copy holds that many bytes of the input:
    // `done` of the `size` bytes measured before the run. (An input that grew during the run
    // goes on past its size.)
    virtual void ShowProgress(std::uint64_t done, std::uint64_t size) = 0;
};

// The size of a file in bytes; opens the file, measures it and closes it again.
std::uint64_t InputByteCount(std::string_view path);

// Bytes between two progress updates: a twentieth of the size, 0 for inputs under 20 bytes.
std::uint64_t ProgressStepFor(std::uint64_t size);

// "Holovar (45%)": `done` of `size` bytes in per cent, halves rounded to the even neighbour.
std::string ProgressCaption(std::uint64_t done, std::uint64_t size);

// Writes the unaccented copy of `input_path` beside it, in `encoding`, replacing any file of
// that name, and gives the copy's path. Any failing file operation throws platform::IoError; then
// the files are closed, the copy holds the converted bytes that the system took before the
// failure, and the progress has been shown up to them.
std::string ConversionRun(std::string_view input_path, TextEncoding encoding,
                          RunFrontEnd& front_end);

// The same, through `buffers`, which a front end that converts many files keeps between runs.
std::string ConversionRun(std::string_view input_path, TextEncoding encoding,
                          RunFrontEnd& front_end, RunBuffers& buffers);

}  // namespace holovar
