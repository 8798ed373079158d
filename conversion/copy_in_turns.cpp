// Two threads taking turns at the files. Turn 0 reads part 0 and turn 1 part 1; turn k + 2
// writes part k and reads part k + 2, so that every turn of a thread is at its own parts and it
// waits only for the other thread's turn in between. The parts are converted in their order, one
// after the other, as the converter carries what a part leaves over into the next.
#include "conversion/copy_in_turns.h"

#include <algorithm>
#include <array>
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstddef>
#include <exception>
#include <limits>
#include <mutex>
#include <thread>

#include "conversion/text_unaccenter.h"

namespace holovar {

namespace {

// The most bytes that the chunks of a part give: its own, those the converter held back before
// it, and the room that a chunk needs for what it may hold back itself.
constexpr std::size_t kPartOutputSize =
    platform::kByteFileBufferSize + 2 * TextUnaccenter::kMostHeldBack;

// A counter's value once the run is stopped, which no thread waits for.
constexpr std::size_t kStopped = std::numeric_limits<std::size_t>::max();

// How long a thread watches a counter before it sleeps until the counter changes, where there is
// another processor to change it meanwhile. A turn takes a fraction of a millisecond, but where
// processors are virtual, waking a thread that slept can take longer than that, and the other
// thread then waits for it in turn: measured, sleeping after half a millisecond made some runs
// half as fast again.
std::chrono::microseconds WatchTime() {
    static const std::chrono::microseconds watch_time{std::thread::hardware_concurrency() > 1 ? 5000
                                                                                              : 0};
    return watch_time;
}

// A part of the input, read, converted and written by one thread.
struct Part {
    platform::ByteBuffer input{platform::kByteFileBufferSize};
    platform::ByteBuffer output{kPartOutputSize};
    std::uint64_t start = 0;  // where in the input it starts
    std::size_t size = 0;     // none at the end of the input
    std::size_t written = 0;  // its bytes of the copy
};

class CopyInTurns {
  public:
    CopyInTurns(platform::ByteReader& input, platform::ByteSink& output, std::uint64_t size,
                TextUnaccenter& converter, RunFrontEnd& front_end)
        : input_(input),
          output_(output),
          size_(size),
          step_(ProgressStepFor(size)),
          converter_(converter),
          front_end_(front_end) {}

    void WriteCopy() {
        {
            const std::jthread helper([this] { TakeTurns(parts_[1], 1, false); });
            TakeTurns(parts_[0], 0, true);
        }
        ShowProgressSoFar(!failure_);
        if (failure_) std::rethrow_exception(failure_);
        const platform::ByteBuffer& buffer = parts_[0].output;
        output_.Write({buffer.data(), converter_.Finish(buffer.Span())});
    }

  private:
    // The share of the thread that holds parts `first`, `first` + 2, `first` + 4 and so on.
    void TakeTurns(Part& part, std::size_t first, bool own_thread) {
        try {
            if (!Await(turn_, first)) return;
            Read(part);
            Advance(turn_, first + 1);
            for (std::size_t index = first; part.size > 0; index += 2) {
                if (!Await(converted_, index)) return;
                Convert(part, own_thread);
                Advance(converted_, index + 1);
                if (own_thread) TendFrontEnd();
                if (!Await(turn_, index + 2)) return;
                output_.Write({part.output.data(), part.written});
                copied_.store(part.start + part.size, std::memory_order_release);
                Read(part);
                Advance(turn_, index + 3);
            }
        } catch (...) {
            Fail(std::current_exception());
        }
    }

    // The next part of the input, in this thread's turn. Nothing is read once a read found the
    // end: an input that grows meanwhile is read to the end that the run met.
    void Read(Part& part) {
        part.start = read_;
        part.size = input_ended_ ? 0 : input_.Read(part.input.Span());
        read_ += part.size;
        input_ended_ = part.size == 0;
    }

    // Converts the part in chunks; the run's own thread handles the front end's events before
    // each of its chunks.
    void Convert(Part& part, bool own_thread) {
        part.written = 0;
        for (std::size_t read = 0; read < part.size;) {
            if (own_thread) TendFrontEnd();
            const std::size_t chunk = std::min(kRunChunkSize, part.size - read);
            part.written += converter_.Convert({part.input.data() + read, chunk},
                                               part.output.Span().subspan(part.written));
            read += chunk;
        }
    }

    // On the run's own thread: the progress so far, then the events meanwhile.
    void TendFrontEnd() {
        ShowProgressSoFar(true);
        front_end_.HandlePendingEvents();
    }

    // Every progress update up to the bytes now in the copy; with `handling_events`, each after
    // the front end's events.
    void ShowProgressSoFar(bool handling_events) {
        if (step_ == 0) return;
        const std::uint64_t copied = copied_.load(std::memory_order_acquire);
        while (copied - shown_ >= step_) {
            if (handling_events) front_end_.HandlePendingEvents();
            shown_ += step_;
            front_end_.ShowProgress(shown_, size_);
        }
    }

    // Until `counter` is `value`; false when the run was stopped instead.
    bool Await(const std::atomic<std::size_t>& counter, std::size_t value) {
        const auto watch_end = std::chrono::steady_clock::now() + WatchTime();
        std::size_t now = counter.load(std::memory_order_acquire);
        for (unsigned round = 1; now != value && now != kStopped; ++round) {
            if (round % 256 == 0 && std::chrono::steady_clock::now() > watch_end) {
                std::unique_lock lock(sleep_mutex_);
                counter_changed_.wait(lock, [&] {
                    now = counter.load(std::memory_order_acquire);
                    return now == value || now == kStopped;
                });
                break;
            }
            // Where both threads share a processor, the other one runs now, not after a time
            // slice of milliseconds.
            std::this_thread::yield();
            now = counter.load(std::memory_order_acquire);
        }
        return now == value;
    }

    // Moves `counter` on to `value`, unless the run was stopped meanwhile.
    void Advance(std::atomic<std::size_t>& counter, std::size_t value) {
        std::size_t before = value - 1;
        counter.compare_exchange_strong(before, value, std::memory_order_release,
                                        std::memory_order_relaxed);
        WakeSleepers();
    }

    // A thread that found the counters unchanged under the lock sleeps by now, and is woken.
    void WakeSleepers() {
        { const std::lock_guard lock(sleep_mutex_); }
        counter_changed_.notify_all();
    }

    // Keeps the first failure and stops both threads.
    void Fail(std::exception_ptr failure) {
        {
            const std::lock_guard lock(failure_mutex_);
            if (!failure_) failure_ = std::move(failure);
        }
        turn_.store(kStopped, std::memory_order_release);
        converted_.store(kStopped, std::memory_order_release);
        WakeSleepers();
    }

    platform::ByteReader& input_;
    platform::ByteSink& output_;
    const std::uint64_t size_;
    const std::uint64_t step_;
    TextUnaccenter& converter_;  // used by the thread whose part is converted next
    RunFrontEnd& front_end_;
    std::array<Part, 2> parts_;
    std::atomic<std::size_t> turn_ = 0;       // the turn at the files
    std::atomic<std::size_t> converted_ = 0;  // the parts converted
    std::atomic<std::uint64_t> copied_ = 0;   // the input's bytes whose copy was written
    std::uint64_t read_ = 0;                  // by the thread whose turn it is
    bool input_ended_ = false;                // likewise
    std::uint64_t shown_ = 0;                 // the progress shown, on the run's own thread
    std::mutex sleep_mutex_;
    std::condition_variable counter_changed_;
    std::mutex failure_mutex_;
    std::exception_ptr failure_;
};

}  // namespace

void WriteCopyInTurns(platform::ByteReader& input, platform::ByteSink& output, std::uint64_t size,
                      TextUnaccenter& converter, RunFrontEnd& front_end) {
    CopyInTurns(input, output, size, converter, front_end).WriteCopy();
}

}  // namespace holovar
