// The runs: their files opened and checked, their size, and the converter that they copy with.
#include "conversion/conversion_run.h"

#include "conversion/copy_loop.h"
#include "conversion/text_unaccenter.h"
#include "platform/byte_file.h"
#include "platform/io_error.h"

namespace holovar {

std::uint64_t InputByteCount(std::string_view path) {
    platform::ByteReader file(path);
    const std::uint64_t size = file.Size();
    file.Close();
    return size;
}

namespace {

// The rest of `input` converted into `output`.
RunResult CopyInto(platform::ByteReader& input, std::uint64_t size, platform::ByteSink& output,
                   const RunSettings& settings, RunFrontEnd& front_end, RunBuffers& buffers) {
    TextUnaccenter converter(settings.encoding, settings.letters);
    if (settings.count_letters) converter.CountLetters();
    WriteCopy(input, output, size, converter, front_end, buffers);
    return {std::string(), converter.Encoding(), converter.Reason(), converter.LettersChanged()};
}

}  // namespace

RunResult ConversionRun(std::string_view input_path, std::string_view copy_path,
                        const RunSettings& settings, RunFrontEnd& front_end, RunBuffers& buffers) {
    const std::uint64_t size = InputByteCount(input_path);
    platform::ByteReader input(input_path);
    return OpenInputRun(input, size, copy_path, settings, front_end, buffers);
}

RunResult OpenInputRun(platform::ByteReader& input, std::uint64_t size, std::string_view copy_path,
                       const RunSettings& settings, RunFrontEnd& front_end, RunBuffers& buffers) {
    // The writer refuses a name that holds the input, or another, before the copy is begun and
    // again as it puts the copy in place, so that no swap of names meanwhile makes a copy
    // replace an input.
    platform::ByteWriter output(copy_path, input, settings.inputs, settings.at_a_stream);
    // A copy is at most as long as its input. Its room reserved ahead pays where it takes many
    // writes; for a copy of a buffer or less, the call costs more than it saves.
    if (size > platform::kByteFileBufferSize) output.Reserve(size);
    RunResult result = CopyInto(input, size, output, settings, front_end, buffers);
    // A failure to close the input still leaves the name as it was.
    input.Close();
    output.PutInPlace();
    if (!output.IsStream()) result.copy_path = copy_path;
    return result;
}

RunResult FilterRun(platform::ByteReader& input, std::uint64_t size, platform::ByteSink& output,
                    const RunSettings& settings, RunFrontEnd& front_end, RunBuffers& buffers) {
    // A filter appending to its own input would read its own copy until the disk is full.
    if (const std::optional<platform::FileIdentity> written = output.RegularFileIdentity()) {
        if (written == input.Identity())
            throw platform::IoError(std::string(kOutputIsInputText), 0);
        if (settings.inputs != nullptr) settings.inputs->Refuse(*written);
    }
    return CopyInto(input, size, output, settings, front_end, buffers);
}

}  // namespace holovar
