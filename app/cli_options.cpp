// Reading holovar-cli's command line, in the ways of GNU programs: short and long options,
// their values attached or as the next argument, "--" and "-".
#include "app/cli_options.h"

#include <array>
#include <cstddef>
#include <utility>

#include "app/cli_help.h"
#include "app/cli_keys.h"
#include "app/shown_name.h"
#include "conversion/letter_set.h"
#include "conversion/text_encoding.h"
#include "platform/terminal.h"
#include "resources/version.h"

namespace holovar {

namespace {

using platform::Stream;
using platform::WriteText;

// "unknown encoding 'latin3'": the problem's text, a blank and the argument in quotes.
std::string Naming(const CliTexts& texts, const LanguageKey& key, std::string_view argument) {
    return texts.Text(key) + " " + QuotedText(argument);
}

// The names that a table gives, as GNU programs list an option's valid arguments: a line for
// each value, with its own name first and then its other names.
template <class Entry, std::size_t kSize, class Value>
std::string ValidNames(const CliTexts& texts, const std::array<Entry, kSize>& table,
                       Value Entry::*value) {
    std::string lines = texts.Text(kUsageNamesKey) + "\n";
    for (std::size_t index = 0; index < table.size(); ++index) {
        const bool same_value = index > 0 && table[index].*value == table[index - 1].*value;
        lines += same_value ? ", " : "  - ";
        lines += QuotedText(table[index].name);
        if (index + 1 == table.size() || table[index + 1].*value != table[index].*value) {
            lines += "\n";
        }
    }
    return lines;
}

// The value of the option `long_name` or `short_name` (none when empty) at `index` ("-e NAME",
// "-eNAME", "--encoding NAME" or "--encoding=NAME"), stepping past a value given as the next
// argument. A missing value is "".
std::optional<std::string> OptionValue(const std::vector<platform::CommandLineArgument>& arguments,
                                       std::size_t& index, std::string_view long_name,
                                       std::string_view short_name) {
    const std::string& argument = arguments[index].text;
    for (const std::string_view option : {long_name, short_name}) {
        if (option.empty() || !argument.starts_with(option)) continue;
        const std::string_view rest = std::string_view(argument).substr(option.size());
        if (rest.empty()) {
            if (index + 1 == arguments.size()) return std::string();
            return arguments[++index].text;
        }
        if (rest.front() == '=') return std::string(rest.substr(1));
        if (option == short_name) return std::string(rest);
    }
    return std::nullopt;
}

}  // namespace

int UsageError(const CliTexts& texts, std::string_view problem, std::string_view details) {
    std::string text = "holovar-cli: ";
    text += problem;
    text += "\n";
    text += details;
    text += texts.Text(kUsageTryKey) + "\n";
    WriteText(Stream::kError, text);
    return kUsageError;
}

std::optional<int> ParseArguments(const std::vector<platform::CommandLineArgument>& arguments,
                                  const CliTexts& texts, CliOptions& options) {
    bool options_ended = false;
    for (std::size_t index = 0; index < arguments.size(); ++index) {
        const std::string& argument = arguments[index].text;
        if (!options_ended && (argument == "--help" || platform::AsksForHelp(argument))) {
            return WriteText(Stream::kOutput, HelpText(texts)) ? kAllConverted : kSomeFailed;
        }
        if (options_ended || argument.empty() || argument[0] != '-' ||
            argument == kStandardStream) {
            // Only the files' wildcards: an option's value is taken as it is written.
            for (std::string& file : platform::FilesNamedBy(arguments[index])) {
                options.inputs.push_back(std::move(file));
            }
        } else if (argument == "--") {
            options_ended = true;
        } else if (argument == "-v" || argument == "--verbose") {
            options.verbose = true;
            options.settings.count_letters = true;
        } else if (const std::optional<std::string> name =
                       OptionValue(arguments, index, "--encoding", "-e")) {
            const std::optional<TextEncoding> named = TextEncodingNamed(*name);
            if (name->empty()) {
                return UsageError(texts, Naming(texts, kUsageNoEncodingKey, argument));
            }
            if (!named) {
                return UsageError(
                    texts, Naming(texts, kUsageEncodingKey, *name),
                    ValidNames(texts, kTextEncodingNames, &TextEncodingName::encoding));
            }
            options.settings.encoding = *named;
        } else if (const std::optional<std::string> set =
                       OptionValue(arguments, index, "--letters", {})) {
            const std::optional<LetterSet> letters = LetterSetNamed(*set);
            if (set->empty()) return UsageError(texts, Naming(texts, kUsageNoLettersKey, argument));
            if (!letters) {
                return UsageError(texts, Naming(texts, kUsageLettersKey, *set),
                                  ValidNames(texts, kLetterSets, &LetterSetEntry::letters));
            }
            options.settings.letters = *letters;
        } else if (const std::optional<std::string> copy =
                       OptionValue(arguments, index, "--output", "-o")) {
            if (copy->empty()) return UsageError(texts, Naming(texts, kUsageNoCopyKey, argument));
            // One copy: a second name would leave the first unused without a word.
            if (options.copy) return UsageError(texts, texts.Text(kUsageCopyTwiceKey));
            options.copy = *copy;
        } else if (argument == "--version") {
            const std::string version = std::string("holovar-cli ").append(kVersion).append("\n");
            return WriteText(Stream::kOutput, version) ? kAllConverted : kSomeFailed;
        } else {
            return UsageError(texts, Naming(texts, kUsageOptionKey, argument));
        }
    }
    return std::nullopt;
}

}  // namespace holovar
