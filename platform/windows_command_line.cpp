// Splitting a Windows command line as the system does, noting the wildcards that quotes did
// not hide.
#include "platform/windows_command_line.h"

#include <cstddef>
#include <string>

#include "platform/utf8.h"

namespace holovar::platform {

namespace {

bool IsBlank(char16_t c) { return c == u' ' || c == u'\t'; }

// The length of the program's name at the start of `line`: quoted, or up to a blank.
std::size_t ProgramNameLength(std::u16string_view line) {
    // A backslash escapes nothing here, unlike in the arguments: the name in "C:\dir\" x ends at
    // the second quote, and the length counts both quotes.
    if (!line.empty() && line.front() == u'"') {
        const std::size_t close = line.find(u'"', 1);
        return close == std::u16string_view::npos ? line.size() : close + 1;
    }
    std::size_t length = 0;
    while (length < line.size() && !IsBlank(line[length])) ++length;
    return length;
}

}  // namespace

std::vector<CommandLineArgument> SplitWindowsCommandLine(std::u16string_view line) {
    std::vector<CommandLineArgument> arguments;
    std::size_t at = ProgramNameLength(line);
    for (;;) {
        while (at < line.size() && IsBlank(line[at])) ++at;
        // Checked after the blanks, so trailing ones add no empty argument; a bare "" does add
        // one, since its quotes enter the loop below.
        if (at == line.size()) return arguments;
        std::u16string text;
        bool wildcards = false;
        bool quoted = false;
        while (at < line.size() && (quoted || !IsBlank(line[at]))) {
            const char16_t c = line[at];
            if (c == u'\\') {
                std::size_t backslashes = 0;
                while (at < line.size() && line[at] == u'\\') {
                    ++backslashes;
                    ++at;
                }
                const bool before_quote = at < line.size() && line[at] == u'"';
                // Three backslashes and a quote give one backslash and a literal quote; two give
                // one backslash and leave the quote for the next pass to open or close a quoted
                // part.
                text.append(before_quote ? backslashes / 2 : backslashes, u'\\');
                if (before_quote && backslashes % 2 == 1) {
                    text += u'"';
                    ++at;
                }
            } else if (c == u'"') {
                ++at;
                // In "a""b c" the second quote adds a quote to the text and the toggle below ends
                // the quoted part, so the blank parts a"b from c.
                if (quoted && at < line.size() && line[at] == u'"') {
                    text += u'"';
                    ++at;
                }
                quoted = !quoted;
            } else {
                // Noted here because the text keeps no trace of its quotes: "*" gives false, but
                // *"*" gives true.
                wildcards = wildcards || (!quoted && (c == u'*' || c == u'?'));
                text += c;
                ++at;
            }
        }
        arguments.push_back({Wtf8FromUtf16(text), wildcards});
    }
}

}  // namespace holovar::platform
