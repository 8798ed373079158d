// One thread reads, converts and writes: the system's calls come in the same order on every run,
// and nothing waits for anything but the system.
#include "conversion/copy_loop.h"

#include <algorithm>
#include <cstddef>

namespace holovar {

namespace {

// The progress updates, each at a multiple of the step once the copy holds that many of the
// input's bytes, and each after the front end's events.
class ProgressUpdates {
  public:
    ProgressUpdates(std::uint64_t size, RunFrontEnd& front_end)
        : size_(size), step_(ProgressStepFor(size)), front_end_(front_end) {}

    void ShowUpTo(std::uint64_t copied) {
        if (step_ == 0) return;
        while (copied - shown_ >= step_) {
            front_end_.HandlePendingEvents();
            shown_ += step_;
            front_end_.ShowProgress(shown_, size_);
        }
    }

  private:
    const std::uint64_t size_;
    const std::uint64_t step_;
    RunFrontEnd& front_end_;
    std::uint64_t shown_ = 0;
};

}  // namespace

void WriteCopy(platform::ByteReader& input, platform::ByteSink& output, std::uint64_t size,
               TextUnaccenter& converter, RunFrontEnd& front_end, RunBuffers& buffers) {
    ProgressUpdates progress(size, front_end);
    std::uint64_t taken = 0;  // the input's bytes given to the converter
    // Nothing is read once a read found the end: an input that grows meanwhile is read to the
    // end that the run met. The next read comes before the write, so that the bytes that the
    // converter gives out at the end go with the last write: a small file takes one.
    std::size_t count = input.Read(buffers.input.Span());
    for (;;) {
        std::size_t written = 0;
        for (std::size_t read = 0; read < count;) {
            front_end.HandlePendingEvents();
            const std::size_t chunk = std::min(kRunChunkSize, count - read);
            written += converter.Convert({buffers.input.data() + read, chunk},
                                         buffers.output.Span().subspan(written));
            read += chunk;
        }
        taken += count;
        const std::size_t next = count == 0 ? 0 : input.Read(buffers.input.Span());
        if (next == 0) written += converter.Finish(buffers.output.Span().subspan(written));
        output.Write({buffers.output.data(), written});
        // The bytes that the converter holds are not yet in the copy.
        progress.ShowUpTo(taken - converter.HeldBack());
        if (next == 0) return;
        count = next;
    }
}

}  // namespace holovar
