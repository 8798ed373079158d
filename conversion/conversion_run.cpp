// The run: its files opened and checked, and its figures: the size, the step and the caption.
#include "conversion/conversion_run.h"

#include <cmath>

#include "conversion/copy_loop.h"
#include "conversion/output_path.h"
#include "conversion/product_name.h"
#include "platform/byte_file.h"
#include "platform/io_error.h"

namespace holovar {

std::uint64_t InputByteCount(std::string_view path) {
    platform::ByteReader file(path);
    const std::uint64_t size = file.Size();
    file.Close();
    return size;
}

std::uint64_t ProgressStepFor(std::uint64_t size) {
    return static_cast<std::uint64_t>(static_cast<double>(size) / 20.0);
}

std::string ProgressCaption(std::uint64_t done, std::uint64_t size) {
    // nearbyint rounds in the default mode, to nearest with halves to even: 12.5 gives 12.
    const double percentage =
        std::nearbyint(static_cast<double>(done) / static_cast<double>(size) * 100.0);
    std::string caption(kProductName);
    caption += " (";
    caption += std::to_string(static_cast<std::int64_t>(percentage));
    caption += "%)";
    return caption;
}

std::string ConversionRun(std::string_view input_path, TextEncoding encoding,
                          RunFrontEnd& front_end) {
    RunBuffers buffers;
    return ConversionRun(input_path, encoding, front_end, buffers);
}

std::string ConversionRun(std::string_view input_path, TextEncoding encoding,
                          RunFrontEnd& front_end, RunBuffers& buffers) {
    std::string output_path = OutputPathFor(input_path);
    const std::uint64_t size = InputByteCount(input_path);
    platform::ByteReader input(input_path);
    // Writing the output would change the input before it is read.
    if (input.IsSameFileAs(output_path)) {
        throw platform::IoError(std::string(kOutputIsInputText), 0);
    }
    platform::ByteWriter output(output_path);
    WriteCopy(input, output, size, encoding, front_end, buffers);
    input.Close();
    output.Close();
    return output_path;
}

}  // namespace holovar
