// Fuzzes the conversion run through the real file routines: the copy of any content has its
// length, every byte of it is UnaccentByte of the input's byte, a second pass changes nothing,
// events are handled for every chunk, and the progress shows as often as promised.
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "conversion/conversion_run.h"
#include "conversion/output_path.h"
#include "conversion/run_buffers.h"
#include "conversion/unaccent.h"
#include "fuzz/fuzz_check.h"
#include "platform/byte_file.h"
#include "platform/io_error.h"
#include "tests/support/temp_folder.h"

namespace {

using holovar::fuzz::Check;

class CountingWindow final : public holovar::RunFrontEnd {
  public:
    void HandlePendingEvents() override { ++events_; }
    void ShowProgress(std::uint64_t done, std::uint64_t size) override {
        captions_.push_back(holovar::ProgressCaption(done, size));
    }

    std::size_t events() const { return events_; }
    const std::vector<std::string>& captions() const { return captions_; }

  private:
    std::size_t events_ = 0;
    std::vector<std::string> captions_;
};

// The copy of `input`, checked for what every run promises whatever it copies.
std::string Converted(const std::string& input, std::size_t size) {
    CountingWindow window;
    holovar::RunBuffers buffers;
    try {
        const holovar::RunSettings settings{.encoding = holovar::TextEncoding::kWindows1250};
        Check(
            holovar::ConversionRun(input, holovar::OutputPathFor(input), settings, window, buffers)
                    .copy_path == holovar::OutputPathFor(input),
            "the run names its copy");
    } catch (const holovar::platform::IoError& error) {
        Check(false, error.what());
    }
    Check(window.events() * holovar::kRunChunkSize >= size, "an events call for every chunk");
    const std::size_t updates = window.captions().size();
    if (size < 20) {
        Check(updates == 0, "no progress under 20 bytes");
    } else if (size < 400) {
        Check(updates >= 20 && updates <= 39, "20 to 39 progress updates from 20 to 399 bytes");
    } else {
        Check(updates == 20, "20 progress updates from 400 bytes on");
    }
    const std::optional<std::string> copy =
        holovar::test_support::ReadBytes(holovar::OutputPathFor(input));
    Check(copy.has_value(), "the copy is there");
    return *copy;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    // One folder for the whole fuzzing process, removed as it ends.
    static const holovar::test_support::TempFolder folder;
    static const std::string input = folder.PathOf("dopis.txt");

    // An odd first byte puts the rest just before the end of the file routines' first buffer,
    // so that it crosses the buffer's end; an even one makes the rest the whole content.
    std::string content;
    if (size > 0 && data[0] % 2 == 1) {
        content.resize(holovar::platform::kByteFileBufferSize - data[0] / 2);
        for (std::size_t i = 0; i < content.size(); ++i) {
            content[i] = static_cast<char>(i * 7 % 256);
        }
    }
    if (size > 0) content.append(reinterpret_cast<const char*>(data) + 1, size - 1);
    holovar::test_support::WriteBytes(input, content);

    const std::string copy = Converted(input, content.size());
    Check(copy.size() == content.size(), "the copy is as long as the input");
    for (std::size_t i = 0; i < content.size(); ++i) {
        Check(static_cast<std::uint8_t>(copy[i]) ==
                  holovar::UnaccentByte(static_cast<std::uint8_t>(content[i])),
              "every byte of the copy is UnaccentByte of the input's");
    }
    Check(holovar::test_support::ReadBytes(input) == content, "the input is unchanged");
    Check(Converted(holovar::OutputPathFor(input), copy.size()) == copy,
          "a second pass changes nothing");
    return 0;
}
