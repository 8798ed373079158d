// holovar-cli: the unaccented copy of each file named on the command line, or of standard input.
#include <algorithm>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "app/cli_keys.h"
#include "app/cli_options.h"
#include "app/cli_texts.h"
#include "app/language_folder.h"
#include "app/run_report.h"
#include "app/shown_name.h"
#include "app/terminal_window.h"
#include "conversion/conversion_run.h"
#include "conversion/output_path.h"
#include "conversion/run_buffers.h"
#include "conversion/version_choice.h"
#include "language/language_file.h"
#include "language/language_keys.h"
#include "platform/byte_file.h"
#include "platform/command_line.h"
#include "platform/io_error.h"
#include "platform/message_locale.h"
#include "platform/terminal.h"

namespace {

using holovar::kAllConverted;
using holovar::kSomeFailed;
using holovar::kStandardStream;
using holovar::platform::Stream;
using holovar::platform::WriteText;

// An input as the messages name it.
std::string InputName(const holovar::CliTexts& texts, const std::string& input) {
    return input == kStandardStream ? texts.Text(holovar::kErrStdinKey) : holovar::ShownName(input);
}

// Converts one input, a file or standard input, into its copy: the file that -o names, the
// file beside it, or standard output.
holovar::RunResult Convert(const std::string& input, const std::optional<std::string>& copy,
                           const holovar::RunSettings& settings,
                           holovar::platform::StandardOutput& standard_output,
                           holovar::TerminalWindow& window, holovar::RunBuffers& buffers) {
    const bool from_stream = input == kStandardStream;
    const std::string named =
        copy.value_or(from_stream ? std::string(kStandardStream) : holovar::OutputPathFor(input));
    // -o /dev/stdout is standard output itself, whatever it is.
    const std::string copy_path =
        copy && named != kStandardStream && holovar::platform::IsStandardOutput(named)
            ? std::string(kStandardStream)
            : named;
    if (!from_stream && !copy) {
        // A pipe, a device, or a link to an open file such as /dev/stdin has no copy beside it.
        const holovar::platform::IoError name_the_copy(
            std::string(holovar::kErrNameCopyKey.built_in), 0);
        if (holovar::platform::IsLinkToAnOpenFile(input)) throw name_the_copy;
        try {
            return holovar::ConversionRun(input, copy_path, settings, window, buffers);
        } catch (const holovar::platform::IoError& error) {
            if (error.SystemCode() != 0 ||
                error.what() != holovar::platform::kNotARegularFileText) {
                throw;
            }
            throw name_the_copy;
        }
    }
    // A file named with -o is converted and measured as every file is. A pipe or a device named
    // with -o is read as standard input is, and has no size; nor has standard input, whose end
    // is not known before it comes.
    const bool measured = !from_stream && holovar::platform::IsExistingFile(input);
    if (measured && copy_path != kStandardStream) {
        return holovar::ConversionRun(input, copy_path, settings, window, buffers);
    }
    const std::uint64_t size = measured ? holovar::InputByteCount(input) : 0;
    holovar::platform::ByteReader reader =
        from_stream ? holovar::platform::ByteReader(holovar::platform::OpenStandardInput())
                    : holovar::platform::ByteReader(std::string_view(input), true);
    if (copy_path != kStandardStream) {
        return holovar::OpenInputRun(reader, size, copy_path, settings, window, buffers);
    }
    holovar::RunResult result =
        holovar::FilterRun(reader, size, standard_output, settings, window, buffers);
    reader.Close();
    return result;
}

}  // namespace

int main(int argc, char** argv) {
    holovar::platform::PrepareStandardStreams();
    // The texts come from the language file, as the window's do, the help and the usage
    // errors too; a program that cannot find its own file says so in the built-in ones.
    std::optional<holovar::platform::IoError> no_program_file;
    holovar::LanguageFile language_file;
    try {
        language_file = holovar::LanguageFile(holovar::CliLanguageFolder());
    } catch (const holovar::platform::IoError& error) {
        no_program_file = error;
    }
    const holovar::CliTexts texts(std::move(language_file), holovar::platform::MessageLocale());
    holovar::CliOptions options;
    if (const std::optional<int> status = holovar::ParseArguments(
            holovar::platform::CommandLineArgumentsWithWildcards(argc, argv), texts, options)) {
        return *status;
    }
    if (options.inputs.empty()) {
        // A filter reads what a pipe or a file gives it; a user at a terminal forgot the files.
        if (holovar::platform::IsTerminal(Stream::kInput)) {
            return holovar::UsageError(texts, texts.Text(holovar::kUsageNoFileKey));
        }
        options.inputs.emplace_back(kStandardStream);
    }
    if (options.copy && options.inputs.size() != 1) {
        return holovar::UsageError(texts, texts.Text(holovar::kUsageCopyOneKey));
    }
    if (no_program_file) {
        WriteText(Stream::kError, "holovar-cli: " + texts.Text(holovar::kErrProgramKey) + ": " +
                                      texts.ErrorText(*no_program_file) + ".\n");
        return kSomeFailed;
    }
    // Every input is known before the first is converted, so that no copy replaces another.
    holovar::platform::InputFiles inputs;
    for (const std::string& input : options.inputs) {
        if (input != kStandardStream) {
            inputs.Add(std::string_view(input), input);
        } else if (const auto identity = holovar::platform::StandardInputIdentity()) {
            inputs.Add(*identity, InputName(texts, input));
        }
    }
    options.settings.inputs = &inputs;
    // A device or a pipe that -o names takes the copy, as cp writes into one.
    if (options.copy) options.settings.at_a_stream = holovar::platform::AtAStream::kWriteInto;

    const std::string prefix = texts.Text(holovar::kMessage1Key) + " ";
    const bool copy_to_output =
        options.copy ? *options.copy == kStandardStream
                     : std::ranges::find(options.inputs, kStandardStream) != options.inputs.end();
    holovar::TerminalWindow window(copy_to_output);
    holovar::platform::StandardOutput standard_output;
    holovar::RunBuffers buffers;  // one allocation for every file
    int status = kAllConverted;
    bool errors_written = true;
    // Which version each loop runs where one is asked for, which a loop may lack.
    if (options.verbose && !holovar::RequestedVersion().empty()) {
        errors_written &=
            WriteText(Stream::kError, holovar::LoopVersionsReport(options.settings.letters));
    }
    for (const std::string& input : options.inputs) {
        try {
            const holovar::RunResult result =
                Convert(input, options.copy, options.settings, standard_output, window, buffers);
            window.ClearProgress();
            if (options.verbose) {
                errors_written &=
                    WriteText(Stream::kError, holovar::RunReport(InputName(texts, input), result));
            }
            if (!result.copy_path.empty()) {
                window.ShowMessage(prefix + holovar::ShownName(result.copy_path) + ".");
            }
        } catch (const holovar::platform::IoError& error) {
            window.ClearProgress();
            // The copy's name when it is at fault, else the input's, as the user gave it; a copy's
            // name that holds another input is said of the input whose copy it is, with the other.
            const bool other = !error.OtherFile().empty();
            const std::string name = standard_output.Failed() ? texts.Text(holovar::kErrStdoutKey)
                                     : other || error.File().empty()
                                         ? InputName(texts, input)
                                         : holovar::ShownName(error.File());
            std::string text = texts.ErrorText(error);
            if (other) text += " " + holovar::ShownName(error.OtherFile());
            errors_written &=
                WriteText(Stream::kError, "holovar-cli: " + name + ": " + text + ".\n");
            status = kSomeFailed;
        }
    }
    // The copies are made all the same; a stream that failed is reported on the other one.
    if (!window.OutputWorked()) {
        errors_written &= WriteText(Stream::kError,
                                    "holovar-cli: " + texts.Text(holovar::kErrWriteOutKey) + "\n");
        status = kSomeFailed;
    }
    if (!errors_written) {
        // Standard output that carries a copy gets nothing else: the status alone says it.
        if (!copy_to_output) {
            WriteText(Stream::kOutput,
                      "holovar-cli: " + texts.Text(holovar::kErrWriteErrKey) + "\n");
        }
        status = kSomeFailed;
    }
    return status;
}
