// The runs of the front ends: the unaccented copy of a file, or of an open input, written to its
// copy or a stream, chunk by chunk, with the front end that started it told the progress.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "conversion/letter_set.h"
#include "conversion/run_buffers.h"
#include "conversion/run_progress.h"
#include "conversion/text_encoding.h"
#include "platform/byte_file.h"

namespace holovar {

inline constexpr std::string_view kOutputIsInputText = platform::kOutputIsInputText;

// The size in bytes of the file at `path`, the one measurement of a run's input, against which
// its progress is reckoned and for which its copy's room is reserved. It opens the file, takes
// its size and closes it again, before the run opens the file for itself: the run is measured
// as a step of its own, whatever the input does afterwards (one that grows or shrinks during the
// run is still read to its end). A stream, whose end no one knows before it comes, is not
// measured: its run is given 0 and shows no progress.
std::uint64_t InputByteCount(std::string_view path);

// How a run converts, and where its copy may go.
struct RunSettings {
    TextEncoding encoding = TextEncoding::kAuto;
    LetterSet letters = LetterSet::kCzech;
    bool count_letters = false;  // costs a little, so only when the count is shown
    // Every file that the front end's runs read, which no copy replaces; the run's own input is
    // never replaced in any case.
    const platform::InputFiles* inputs = nullptr;
    // What a copy does at a name that holds a device or a named pipe.
    platform::AtAStream at_a_stream = platform::AtAStream::kRefuse;
};

// What a run did.
struct RunResult {
    std::string copy_path;  // empty for a copy written to a stream, a device or a pipe
    TextEncoding encoding;  // as decided; kAuto for a text all of ASCII
    EncodingReason reason;
    std::uint64_t letters_changed;  // 0 unless counted
};

// The run that the window starts, and holovar-cli's for a file named: the unaccented copy of
// the file at `input_path` written to `copy_path`, which must not be the input, through
// `buffers`, which a front end keeps from one run to the next. The copy takes its name,
// replacing any file of that name, only once it is whole. Any failing file operation throws
// platform::IoError, which names the file at fault; then the files are closed, the copy's name
// holds what it held before, no part of the copy is left, and the progress has been shown up to
// the bytes that the system took.
RunResult ConversionRun(std::string_view input_path, std::string_view copy_path,
                        const RunSettings& settings, RunFrontEnd& front_end, RunBuffers& buffers);

// The same from an input that the front end opened, such as standard input, or the pipe or
// device that holovar-cli reads for -o, of `size` bytes as far as known (0 shows no progress);
// the input is closed before the copy is put in place. A device or a pipe at `copy_path` is
// written into or refused, as `settings` say.
RunResult OpenInputRun(platform::ByteReader& input, std::uint64_t size, std::string_view copy_path,
                       const RunSettings& settings, RunFrontEnd& front_end, RunBuffers& buffers);

// A filter's run: the rest of an open input converted into `output`, such as standard output,
// which stays open; refused when `output` is a regular file that is the input or another of the
// front end's.
RunResult FilterRun(platform::ByteReader& input, std::uint64_t size, platform::ByteSink& output,
                    const RunSettings& settings, RunFrontEnd& front_end, RunBuffers& buffers);

}  // namespace holovar
