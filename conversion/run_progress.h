// What a run tells the front end that started it and asks of it: its progress, at steps of a
// twentieth of its input, and the front end's events between the chunks that it converts.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

namespace holovar {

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

// Bytes between two progress updates: a twentieth of the size, 0 for inputs under 20 bytes.
std::uint64_t ProgressStepFor(std::uint64_t size);

// "Holovar (45%)": `done` of `size` bytes in per cent, halves rounded to the even neighbour.
std::string ProgressCaption(std::uint64_t done, std::uint64_t size);

}  // namespace holovar
