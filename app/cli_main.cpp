// holovar-cli: the unaccented copy of each file named on the command line.
#include <string>
#include <string_view>
#include <vector>

#include "app/language_folder.h"
#include "app/terminal_window.h"
#include "conversion/conversion_run.h"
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
    "Usage: holovar-cli FILE...\n"
    "Writes beside each FILE a copy without Czech accents, named with \"2\" before the\n"
    "extension (dopis.txt gives dopis2.txt). The input is never changed; an existing copy\n"
    "is replaced.\n"
    "\n"
    "  --help     show this help and exit\n"
    "  --version  show the version and exit\n"
    "  --         end the options: every argument after it is a FILE\n"
    "\n"
    "Exit status: 0 when every file was converted, 1 when any failed, 2 for a usage error.\n";

int UsageError(std::string_view problem) {
    std::string text = "holovar-cli: ";
    text += problem;
    text += "\nTry 'holovar-cli --help' for more information.\n";
    WriteText(Stream::kError, text);
    return kUsageError;
}

}  // namespace

int main(int argc, char** argv) {
    const std::vector<std::string> arguments = holovar::platform::CommandLineArguments(argc, argv);

    std::vector<std::string> files;
    bool options_ended = false;
    for (const std::string& argument : arguments) {
        if (options_ended || argument.empty() || argument[0] != '-' || argument == "-") {
            files.push_back(argument);
        } else if (argument == "--") {
            options_ended = true;
        } else if (argument == "--help") {
            return WriteText(Stream::kOutput, kUsage) ? kAllConverted : kSomeFailed;
        } else if (argument == "--version") {
            const std::string version = "holovar-cli " + std::string(holovar::kVersion) + "\n";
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
    const std::string language = holovar::ReadCurrentLanguage(language_dir);
    const std::string prefix =
        holovar::ReadLanguageText(language_dir, language, holovar::kMessage1Key) + " ";
    holovar::TerminalWindow window;
    int status = kAllConverted;
    for (const std::string& file : files) {
        try {
            const std::string output_path = holovar::ConversionRun(file, window);
            window.ShowMessage(prefix + output_path + ".");
        } catch (const holovar::platform::IoError& error) {
            window.ClearProgress();
            WriteText(Stream::kError, "holovar-cli: " + file + ": " + error.what() + ".\n");
            status = kSomeFailed;
        }
    }
    return window.OutputWorked() ? status : kSomeFailed;
}
