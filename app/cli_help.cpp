// The help's layout: paragraphs wrapped to a terminal's 80 columns, each option and each
// example's command in a column of its own in front of its text.
#include "app/cli_help.h"

#include <algorithm>
#include <cstddef>
#include <string_view>

#include "app/cli_keys.h"

namespace holovar {

namespace {

// A line's characters at most, so that the last column of a terminal of 80 stays free.
constexpr std::size_t kWidth = 79;

struct Column {
    std::string_view start;  // the option or the command
    const LanguageKey& key;  // its text
};

constexpr Column kOptions[] = {
    {"-e, --encoding=NAME", kHelpEncodingKey},
    {"--letters=SET", kHelpLettersKey},
    {"-o, --output=COPY", kHelpOutputKey},
    {"-v, --verbose", kHelpVerboseKey},
    {"--help", kHelpHelpKey},
    {"--version", kHelpVersionKey},
    {"--", kHelpEndKey},
};

constexpr Column kExamples[] = {
    {"holovar-cli dopis.txt", kHelpExample1Key},
    {"holovar-cli --encoding=iso-8859-2 dopis.txt", kHelpExample2Key},
    {"holovar-cli --letters=central-european a.txt", kHelpExample3Key},
    {"holovar-cli -o prosty.txt dopis.txt", kHelpExample4Key},
    {"holovar-cli -v dopis.txt", kHelpExample5Key},
};

// The characters of UTF-8 text: its bytes but the continuation bytes.
std::size_t CharacterCount(std::string_view text) {
    std::size_t count = 0;
    for (const char byte : text) count += (static_cast<unsigned char>(byte) & 0xC0) != 0x80;
    return count;
}

// `text` in lines of at most kWidth characters, the first after `first` and the others after
// as many blanks; a word longer than a line has one of its own.
void AppendWrapped(std::string& help, std::string_view first, std::string_view text) {
    const std::size_t indent = CharacterCount(first);
    std::string line(first);
    std::size_t width = indent;
    bool line_empty = true;
    for (std::size_t at = 0; at < text.size();) {
        const std::size_t end = std::min(text.find(' ', at), text.size());
        const std::string_view word = text.substr(at, end - at);
        at = end + 1;
        if (word.empty()) continue;
        const std::size_t word_width = CharacterCount(word);
        if (!line_empty && width + 1 + word_width > kWidth) {
            help += line + "\n";
            line.assign(indent, ' ');
            width = indent;
            line_empty = true;
        }
        if (!line_empty) {
            line += ' ';
            ++width;
        }
        line += word;
        width += word_width;
        line_empty = false;
    }
    help += line + "\n";
}

// Each start in a column as wide as the widest and two blanks, then its text.
template <std::size_t kCount>
void AppendColumns(std::string& help, const CliTexts& texts, const Column (&rows)[kCount]) {
    std::size_t widest = 0;
    for (const Column& row : rows) widest = std::max(widest, row.start.size());
    for (const Column& row : rows) {
        std::string start = "  ";
        start += row.start;
        start.append(widest - row.start.size() + 2, ' ');
        AppendWrapped(help, start, texts.Text(row.key));
    }
}

}  // namespace

std::string HelpText(const CliTexts& texts) {
    std::string help = texts.Text(kHelpUsageKey) + "\n";
    AppendWrapped(help, "", texts.Text(kHelpIntroKey));
    help += "\n";
    AppendColumns(help, texts, kOptions);
    help += "\n";
    help += texts.Text(kHelpExamplesKey);
    help += "\n";
    AppendColumns(help, texts, kExamples);
    help += "  iconv -f latin2 -t utf-8 < a.txt | holovar-cli | less\n";
    for (const LanguageKey& key :
         {kHelpNamesKey, kHelpWindowsKey, kHelpLocaleKey, kHelpStatusKey}) {
        help += "\n";
        AppendWrapped(help, "", texts.Text(key));
    }
    return help;
}

}  // namespace holovar
