// holovar-cli: the unaccented copy of each file named on the command line, or of standard input.
#include <algorithm>
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "app/language_folder.h"
#include "app/run_report.h"
#include "app/terminal_window.h"
#include "conversion/conversion_run.h"
#include "conversion/letter_set.h"
#include "conversion/output_path.h"
#include "conversion/run_buffers.h"
#include "conversion/text_encoding.h"
#include "language/language_file.h"
#include "language/language_keys.h"
#include "platform/byte_file.h"
#include "platform/command_line.h"
#include "platform/io_error.h"
#include "platform/terminal.h"
#include "resources/version.h"

namespace {

using holovar::platform::Stream;
using holovar::platform::WriteText;

constexpr int kAllConverted = 0;
constexpr int kSomeFailed = 1;
constexpr int kUsageError = 2;

// The name that stands for standard input among the files, and for standard output after -o.
constexpr std::string_view kStandardStream = "-";

constexpr std::string_view kUsage =
    "Usage: holovar-cli [OPTION]... [FILE]...\n"
    "Writes beside each FILE a copy without Czech accents, named with \"2\" before the\n"
    "extension (dopis.txt gives dopis2.txt). The input is never changed; an existing copy\n"
    "is replaced. FILE - is standard input, whose copy goes to standard output; with no FILE,\n"
    "standard input is read unless it is a terminal.\n"
    "\n"
    "  -e, --encoding=NAME  the files' encoding: auto (the default), windows-1250,\n"
    "                       iso-8859-2, utf-8, utf-16le or utf-16be. auto takes UTF-8 or\n"
    "                       UTF-16 from a byte-order mark, else UTF-8 when the text is valid\n"
    "                       UTF-8, else Windows-1250\n"
    "  --letters=SET        the letters made plain: czech (the default), the 30 accented\n"
    "                       Czech letters; or central-european, the 80 letters with a mark\n"
    "                       that Windows-1250 holds (Slovak, Polish, Hungarian and more)\n"
    "  -o, --output=COPY    the copy's name, for exactly one input; - is standard output\n"
    "  -v, --verbose        for each file a line on standard error: its name, the encoding\n"
    "                       decided and why, and how many letters were changed\n"
    "  --help               show this help and exit\n"
    "  --version            show the version and exit\n"
    "  --                   end the options: every argument after it is a FILE\n"
    "\n"
    "Examples:\n"
    "  holovar-cli dopis.txt                         writes dopis2.txt\n"
    "  holovar-cli --encoding=iso-8859-2 dopis.txt   reads it as ISO-8859-2\n"
    "  holovar-cli --letters=central-european a.txt  also makes Łódź Lodz\n"
    "  holovar-cli -o prosty.txt dopis.txt           writes prosty.txt\n"
    "  holovar-cli -v dopis.txt                      says what it did\n"
    "  iconv -f latin2 -t utf-8 < a.txt | holovar-cli | less\n"
    "\n"
    "Exit status: 0 when every file was converted, 1 when any failed, 2 for a usage error.\n";

int UsageError(std::string_view problem) {
    std::string text = "holovar-cli: ";
    text += problem;
    text += "\nTry 'holovar-cli --help' for more information.\n";
    WriteText(Stream::kError, text);
    return kUsageError;
}

// The value of the option `long_name` or `short_name` (none when empty) at `index` ("-e NAME",
// "-eNAME", "--encoding NAME" or "--encoding=NAME"), stepping past a value given as the next
// argument. A missing value is "".
std::optional<std::string> OptionValue(const std::vector<std::string>& arguments,
                                       std::size_t& index, std::string_view long_name,
                                       std::string_view short_name) {
    const std::string& argument = arguments[index];
    for (const std::string_view option : {long_name, short_name}) {
        if (option.empty() || !argument.starts_with(option)) continue;
        const std::string_view rest = std::string_view(argument).substr(option.size());
        if (rest.empty()) {
            if (index + 1 == arguments.size()) return std::string();
            return arguments[++index];
        }
        if (rest.front() == '=') return std::string(rest.substr(1));
        if (option == short_name) return std::string(rest);
    }
    return std::nullopt;
}

struct Options {
    std::vector<std::string> inputs;
    std::optional<std::string> copy;  // the copy's name given with -o
    holovar::RunSettings settings;
    bool verbose = false;
};

// Reads the command line into `options`; the exit status when that ends the program at once.
std::optional<int> ParseArguments(const std::vector<std::string>& arguments, Options& options) {
    bool options_ended = false;
    for (std::size_t index = 0; index < arguments.size(); ++index) {
        const std::string& argument = arguments[index];
        if (options_ended || argument.empty() || argument[0] != '-' ||
            argument == kStandardStream) {
            options.inputs.push_back(argument);
        } else if (argument == "--") {
            options_ended = true;
        } else if (argument == "-v" || argument == "--verbose") {
            options.verbose = true;
            options.settings.count_letters = true;
        } else if (const std::optional<std::string> name =
                       OptionValue(arguments, index, "--encoding", "-e")) {
            const std::optional<holovar::TextEncoding> named = holovar::TextEncodingNamed(*name);
            if (name->empty()) return UsageError("no encoding named after '" + argument + "'");
            if (!named) return UsageError("unknown encoding '" + *name + "'");
            options.settings.encoding = *named;
        } else if (const std::optional<std::string> set =
                       OptionValue(arguments, index, "--letters", {})) {
            const std::optional<holovar::LetterSet> letters = holovar::LetterSetNamed(*set);
            if (set->empty()) return UsageError("no letter set named after '" + argument + "'");
            if (!letters) return UsageError("unknown letter set '" + *set + "'");
            options.settings.letters = *letters;
        } else if (const std::optional<std::string> copy =
                       OptionValue(arguments, index, "--output", "-o")) {
            if (copy->empty()) return UsageError("no copy named after '" + argument + "'");
            options.copy = *copy;
        } else if (argument == "--help") {
            return WriteText(Stream::kOutput, kUsage) ? kAllConverted : kSomeFailed;
        } else if (argument == "--version") {
            const std::string version =
                std::string("holovar-cli ").append(holovar::kVersion).append("\n");
            return WriteText(Stream::kOutput, version) ? kAllConverted : kSomeFailed;
        } else {
            return UsageError("unknown option '" + argument + "'");
        }
    }
    return std::nullopt;
}

// An input as the messages name it.
std::string_view InputName(const std::string& input) {
    return input == kStandardStream ? "standard input" : std::string_view(input);
}

// The error of a pipe or a device named as a FILE without -o: its copy has no name beside it.
constexpr std::string_view kNameTheCopyText = "not a regular file; name the copy with -o";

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
        try {
            return holovar::ConversionRun(input, copy_path, settings, window, buffers);
        } catch (const holovar::platform::IoError& error) {
            if (error.SystemCode() != 0 ||
                error.what() != holovar::platform::kNotARegularFileText) {
                throw;
            }
            throw holovar::platform::IoError(std::string(kNameTheCopyText), 0);
        }
    }
    // A pipe or a device named with -o is read as standard input is. Their size is not known
    // before their end, so their progress is not shown.
    holovar::platform::ByteReader reader =
        from_stream ? holovar::platform::ByteReader(holovar::platform::OpenStandardInput())
                    : holovar::platform::ByteReader(std::string_view(input), true);
    const std::uint64_t size = from_stream ? 0 : reader.Size();
    if (copy_path != kStandardStream) {
        return holovar::ConversionRun(reader, size, copy_path, settings, window, buffers);
    }
    holovar::RunResult result =
        holovar::ConversionRun(reader, size, standard_output, settings, window, buffers);
    reader.Close();
    return result;
}

}  // namespace

int main(int argc, char** argv) {
    holovar::platform::PrepareStandardStreams();
    Options options;
    if (const std::optional<int> status =
            ParseArguments(holovar::platform::CommandLineArguments(argc, argv), options)) {
        return *status;
    }
    if (options.inputs.empty()) {
        // A filter reads what a pipe or a file gives it; a user at a terminal forgot the files.
        if (holovar::platform::IsTerminal(Stream::kInput)) return UsageError("no file named");
        options.inputs.emplace_back(kStandardStream);
    }
    if (options.copy && options.inputs.size() != 1) {
        return UsageError("--output names the copy of exactly one input");
    }
    // Every input is known before the first is converted, so that no copy replaces another.
    holovar::platform::InputFiles inputs;
    for (const std::string& input : options.inputs) {
        if (input != kStandardStream) {
            inputs.Add(std::string_view(input), input);
        } else if (const auto identity = holovar::platform::StandardInputIdentity()) {
            inputs.Add(*identity, InputName(input));
        }
    }
    options.settings.inputs = &inputs;
    // A device or a pipe that -o names takes the copy, as cp writes into one.
    if (options.copy) options.settings.at_a_stream = holovar::platform::AtAStream::kWriteInto;

    // The message's texts come from the language file, as the window's do.
    std::string language_dir;
    try {
        language_dir = holovar::CliLanguageFolder();
    } catch (const holovar::platform::IoError& error) {
        WriteText(Stream::kError, std::string("holovar-cli: cannot find its own program file: ") +
                                      error.what() + ".\n");
        return kSomeFailed;
    }
    const holovar::LanguageFile language_file(language_dir);
    const std::string prefix =
        language_file.Text(language_file.CurrentLanguage(), holovar::kMessage1Key) + " ";
    const bool copy_to_output =
        options.copy ? *options.copy == kStandardStream
                     : std::ranges::find(options.inputs, kStandardStream) != options.inputs.end();
    holovar::TerminalWindow window(copy_to_output);
    holovar::platform::StandardOutput standard_output;
    holovar::RunBuffers buffers;  // one allocation for every file
    int status = kAllConverted;
    bool errors_written = true;
    for (const std::string& input : options.inputs) {
        try {
            const holovar::RunResult result =
                Convert(input, options.copy, options.settings, standard_output, window, buffers);
            window.ClearProgress();
            if (options.verbose) {
                errors_written &=
                    WriteText(Stream::kError, holovar::RunReport(InputName(input), result));
            }
            if (!result.copy_path.empty()) window.ShowMessage(prefix + result.copy_path + ".");
        } catch (const holovar::platform::IoError& error) {
            window.ClearProgress();
            // The copy's name when it is at fault, else the input's, as the user gave it.
            const std::string name = standard_output.Failed() ? "standard output"
                                     : error.File().empty()   ? std::string(InputName(input))
                                                              : error.File();
            errors_written &=
                WriteText(Stream::kError, "holovar-cli: " + name + ": " + error.what() + ".\n");
            status = kSomeFailed;
        }
    }
    // The copies are made all the same; a stream that failed is reported on the other one.
    if (!window.OutputWorked()) {
        errors_written &= WriteText(Stream::kError, "holovar-cli: cannot write standard output\n");
        status = kSomeFailed;
    }
    if (!errors_written) {
        // Standard output that carries a copy gets nothing else: the status alone says it.
        if (!copy_to_output)
            WriteText(Stream::kOutput, "holovar-cli: cannot write standard error\n");
        status = kSomeFailed;
    }
    return status;
}
