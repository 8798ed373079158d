// One conversion run: the unaccented copy of a file written beside it, with the progress in
// the window's caption and a completion message at the end.
#pragma once

#include <concepts>
#include <cstdint>
#include <string>
#include <string_view>
#include <utility>

#include "conversion/output_path.h"
#include "conversion/unaccent.h"
#include "platform/byte_file.h"
#include "platform/io_error.h"

namespace holovar {

inline constexpr std::string_view kProductName = "Holovar";
inline constexpr std::string_view kOutputIsInputText = "Output file is the input file";

// What a run needs of its window. ProcessPendingEvents is called before every byte, so the
// window is a template parameter rather than an interface: the compiler sees through the call,
// and a window with nothing to do costs nothing per byte.
template <class Window>
concept RunWindow = requires(Window& window, std::string_view text) {
    window.ProcessPendingEvents();
    window.SetCaption(text);
    window.ShowMessage(text, text);  // text, title
};

// The completion message's texts, which the window read from the language file.
struct CompletionTexts {
    std::string_view message_title;
    std::string_view message_prefix;
};

// The size of a file in bytes; opens the file, measures it and closes it again.
std::uint64_t InputByteCount(std::string_view path);

// Bytes between two progress updates: a twentieth of the size, 0 for inputs under 20 bytes.
std::uint64_t ProgressStepFor(std::uint64_t size);

// "Holovar (45%)": `counter` of `size` bytes in per cent, halves rounded to the even neighbour.
std::string ProgressCaption(std::uint64_t counter, std::uint64_t size);

namespace detail {

// Throws the IoError for an output path that names the input.
[[noreturn]] void ThrowOutputIsInput();

// A progress update, made apart from the copy's loop (see WriteUnaccentedCopy).
template <RunWindow Window>
[[gnu::noinline]] void ShowProgress(Window& window, std::uint64_t counter, std::uint64_t size) {
    window.SetCaption(ProgressCaption(counter, size));
}

// The byte loop of a run, in a function of its own that calls only plain functions: a window's
// member functions and those returning a string pop their own arguments on 32-bit Windows,
// which makes the compiler give up a register for a frame pointer, and with one register less
// it kept one of the loop's three changing values in memory, doubling the time per byte.
template <RunWindow Window>
[[gnu::noinline]] void WriteUnaccentedCopy(std::string_view input_path,
                                           std::string_view output_path, std::uint64_t size,
                                           std::uint64_t step, Window& window) {
    platform::ByteReader input(input_path);
    // Creating the output would empty the input before it is read.
    if (input.IsSameFileAs(output_path)) ThrowOutputIsInput();
    platform::ByteWriter output(output_path);

    // The caption needs the bytes read only at multiples of the step, so per byte the loop
    // keeps just a countdown to the next one, in a machine word, which a 32-bit program holds
    // in one register too; the bytes read at an update are the updates so far times the step.
    // A step of 0 (inputs under 20 bytes), or one no word holds (a twentieth of over 80 GiB on
    // 32 bits), shows no progress.
    const std::size_t word_step =
        std::in_range<std::size_t>(step) ? static_cast<std::size_t>(step) : 0;
    std::size_t until_progress = word_step;
    std::size_t updates = 0;
    while (!input.AtEnd()) {
        window.ProcessPendingEvents();
        const std::uint8_t byte = input.Read();
        output.Write(UnaccentByte(byte));
        if (--until_progress == 0) [[unlikely]] {
            until_progress = word_step;
            ++updates;
            if (word_step != 0) ShowProgress(window, std::uint64_t{updates} * word_step, size);
        }
    }
    input.Close();
    output.Close();
}

}  // namespace detail

// Writes the unaccented copy of `input_path` beside it. Any failing file operation throws
// platform::IoError; the files are closed and the bytes written so far stay in the copy.
template <RunWindow Window>
void ConversionRun(std::string_view input_path, const CompletionTexts& texts, Window& window) {
    const std::string output_path = OutputPathFor(input_path);
    const std::uint64_t size = InputByteCount(input_path);
    detail::WriteUnaccentedCopy(input_path, output_path, size, ProgressStepFor(size), window);

    std::string message(texts.message_prefix);
    message += output_path;
    message += '.';
    window.ShowMessage(message, texts.message_title);
    window.SetCaption(kProductName);
}

}  // namespace holovar
