// holovar-cli: the unaccented copy of each file named on the command line.
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "app/language_folder.h"
#include "app/terminal_window.h"
#include "conversion/conversion_run.h"
#include "conversion/text_encoding.h"
#include "language/language_file.h"
#include "language/language_keys.h"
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

constexpr std::string_view kUsage =
    "Usage: holovar-cli [--encoding=NAME] FILE...\n"
    "Writes beside each FILE a copy without Czech accents, named with \"2\" before the\n"
    "extension (dopis.txt gives dopis2.txt). The input is never changed; an existing copy\n"
    "is replaced.\n"
    "\n"
    "  -e, --encoding=NAME  the files' encoding: auto (the default), windows-1250,\n"
    "                       iso-8859-2, utf-8, utf-16le or utf-16be. auto takes UTF-8 or\n"
    "                       UTF-16 from a byte-order mark, else UTF-8 when the text is valid\n"
    "                       UTF-8, else Windows-1250\n"
    "  --help               show this help and exit\n"
    "  --version            show the version and exit\n"
    "  --                   end the options: every argument after it is a FILE\n"
    "\n"
    "Exit status: 0 when every file was converted, 1 when any failed, 2 for a usage error.\n";

int UsageError(std::string_view problem) {
    std::string text = "holovar-cli: ";
    text += problem;
    text += "\nTry 'holovar-cli --help' for more information.\n";
    WriteText(Stream::kError, text);
    return kUsageError;
}

// The value of an encoding option at `index` ("-e NAME", "-eNAME", "--encoding NAME" or
// "--encoding=NAME"), stepping past a value given as the next argument. A missing value is "".
std::optional<std::string> EncodingOptionValue(const std::vector<std::string>& arguments,
                                               std::size_t& index) {
    const std::string& argument = arguments[index];
    for (const std::string_view option : {std::string_view("--encoding"), std::string_view("-e")}) {
        if (!argument.starts_with(option)) continue;
        const std::string_view rest = std::string_view(argument).substr(option.size());
        if (rest.empty()) {
            if (index + 1 == arguments.size()) return std::string();
            return arguments[++index];
        }
        if (rest.front() == '=') return std::string(rest.substr(1));
        if (option == "-e") return std::string(rest);
    }
    return std::nullopt;
}

}  // namespace

int main(int argc, char** argv) {
    const std::vector<std::string> arguments = holovar::platform::CommandLineArguments(argc, argv);

    std::vector<std::string> files;
    holovar::TextEncoding encoding = holovar::TextEncoding::kAuto;
    bool options_ended = false;
    for (std::size_t index = 0; index < arguments.size(); ++index) {
        const std::string& argument = arguments[index];
        if (options_ended || argument.empty() || argument[0] != '-' || argument == "-") {
            files.push_back(argument);
        } else if (argument == "--") {
            options_ended = true;
        } else if (const std::optional<std::string> name = EncodingOptionValue(arguments, index)) {
            const std::optional<holovar::TextEncoding> named = holovar::TextEncodingNamed(*name);
            if (name->empty()) return UsageError("no encoding named after '" + argument + "'");
            if (!named) return UsageError("unknown encoding '" + *name + "'");
            encoding = *named;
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
    if (files.empty()) return UsageError("no file named");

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
    holovar::TerminalWindow window;
    holovar::RunBuffers buffers;  // one allocation for every file
    int status = kAllConverted;
    for (const std::string& file : files) {
        try {
            const std::string output_path = holovar::ConversionRun(file, encoding, window, buffers);
            window.ShowMessage(prefix + output_path + ".");
        } catch (const holovar::platform::IoError& error) {
            window.ClearProgress();
            WriteText(Stream::kError, "holovar-cli: " + file + ": " + error.what() + ".\n");
            status = kSomeFailed;
        }
    }
    return window.OutputWorked() ? status : kSomeFailed;
}
