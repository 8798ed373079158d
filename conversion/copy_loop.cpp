// One thread reads, converts and writes: the system's calls come in the same order on every run,
// and nothing waits for anything but the system. The copy is written a buffer's length at a
// time, at places a buffer's length apart, which the system's page cache takes fastest; what
// is left over waits for the next write.
#include "conversion/copy_loop.h"

#include <algorithm>
#include <cstddef>
#include <cstring>
#include <deque>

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
        while (copied >= shown_ + step_) {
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

// Which of the input's bytes the copy's written bytes hold: for each read whose converted bytes
// are not all written yet, the input's bytes given out by its end and the copy's length then.
class CopiedInput {
  public:
    void Given(std::uint64_t input, std::uint64_t copy) { pending_.push_back({input, copy}); }

    // The input's bytes whose converted bytes the first `written` bytes of the copy hold. Exact
    // where a read's bytes were copied one for one; else none is counted that a byte of the copy
    // not yet written may stand for, at most 3 (a plain letter and the mark that went).
    std::uint64_t Through(std::uint64_t written) {
        while (!pending_.empty() && pending_.front().copy <= written) {
            done_ = pending_.front();
            pending_.pop_front();
        }
        if (pending_.empty()) return done_.input;
        const Mark& part = pending_.front();
        const std::uint64_t input = part.input - done_.input;
        const std::uint64_t left = part.copy - written;
        if (input == part.copy - done_.copy) return part.input - left;
        return done_.input + input - std::min(input, 3 * left);
    }

  private:
    struct Mark {
        std::uint64_t input;
        std::uint64_t copy;
    };
    Mark done_{0, 0};
    std::deque<Mark> pending_;
};

}  // namespace

void WriteCopy(platform::ByteReader& input, platform::ByteSink& output, std::uint64_t size,
               TextUnaccenter& converter, RunFrontEnd& front_end, RunBuffers& buffers) {
    ProgressUpdates progress(size, front_end);
    CopiedInput copied;
    std::uint64_t taken = 0;  // the input's bytes given to the converter
    std::uint64_t given = 0;  // the copy's bytes that the converter gave
    std::uint64_t written = 0;
    std::size_t waiting = 0;  // at the output buffer's start, less than a buffer's length
    // Nothing is read once a read found the end: an input that grows meanwhile is read to the
    // end that the run met. The next read comes before the write, so that the bytes that the
    // converter gives out at the end go with the last write: a small file takes one.
    std::size_t count = input.Read(buffers.input.Span());
    for (;;) {
        std::size_t converted = waiting;
        for (std::size_t read = 0; read < count;) {
            front_end.HandlePendingEvents();
            const std::size_t chunk = std::min(kRunChunkSize, count - read);
            converted += converter.Convert({buffers.input.data() + read, chunk},
                                           buffers.output.Span().subspan(converted));
            read += chunk;
        }
        taken += count;
        const std::size_t next = count == 0 ? 0 : input.Read(buffers.input.Span());
        if (next == 0) converted += converter.Finish(buffers.output.Span().subspan(converted));
        given += converted - waiting;
        // The bytes that the converter holds are not yet in the copy.
        copied.Given(taken - converter.HeldBack(), given);
        const std::size_t whole =
            next == 0 ? converted
                      : converted / platform::kByteFileBufferSize * platform::kByteFileBufferSize;
        output.Write({buffers.output.data(), whole});
        written += whole;
        waiting = converted - whole;
        std::memmove(buffers.output.data(), buffers.output.data() + whole, waiting);
        progress.ShowUpTo(copied.Through(written));
        if (next == 0) return;
        count = next;
    }
}

}  // namespace holovar
