// Reading and writing lists of quoted paths.
#include "platform/path_list.h"

#include "platform/path_parts.h"

namespace holovar::platform {

namespace {

// Blanks between the paths of a list; a list pasted from several lines has line ends there.
constexpr std::string_view kBlanks = " \t\r\n";

// Where the next thing that is no blank starts, from `at`; the end of `text` when none does.
std::size_t SkipBlanks(std::string_view text, std::size_t at) {
    const std::size_t next = text.find_first_not_of(kBlanks, at);
    return next == std::string_view::npos ? text.size() : next;
}

}  // namespace

std::vector<std::string> PathsInList(std::string_view text) {
    std::vector<std::string> paths;
    std::size_t at = SkipBlanks(text, 0);
    while (at < text.size()) {
        const std::size_t end = text[at] == '"' ? text.find('"', at + 1) : std::string_view::npos;
        const std::size_t next = end == std::string_view::npos ? end : SkipBlanks(text, end + 1);
        // A quote left open, something outside the quotes, or two paths with no blank between
        // them: no list, but one path.
        if (next == std::string_view::npos || (next == end + 1 && next < text.size())) {
            return {std::string(WithoutEnclosingQuotes(text))};
        }
        paths.emplace_back(text.substr(at + 1, end - at - 1));
        at = next;
    }
    if (paths.empty()) paths.emplace_back(text);
    return paths;
}

std::string PathListText(const std::vector<std::string>& paths) {
    if (paths.size() == 1) return paths.front();
    std::string text;
    for (const std::string& path : paths) {
        if (!text.empty()) text += ' ';
        text += '"';
        text += path;
        text += '"';
    }
    return text;
}

}  // namespace holovar::platform
