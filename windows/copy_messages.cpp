// The question's and the completion message's texts, put together line by line.
#include "windows/copy_messages.h"

#include <algorithm>
#include <string_view>

#include "platform/path_parts.h"

namespace holovar {

namespace {

bool InOneFolder(const std::vector<std::string>& paths) {
    return std::ranges::all_of(paths, [&](const std::string& path) {
        return platform::DirectoryPart(path) == platform::DirectoryPart(paths.front());
    });
}

std::string_view NameOf(std::string_view path) {
    return path.substr(platform::DirectoryPart(path).size());
}

// `heading`, ":", a blank line and `lines`, one a line.
std::string Listed(std::string_view heading, const std::vector<std::string_view>& lines) {
    std::string text(heading);
    text += ":\n";
    for (const std::string_view line : lines) {
        text += '\n';
        text += line;
    }
    return text;
}

// A path's folder as a user writes it: without the separator at its end, but a drive's root
// (C:\) with it.
std::string_view FolderShown(std::string_view path) {
    std::string_view folder = platform::DirectoryPart(path);
    if (folder.size() > 1 && folder.back() != ':' && folder[folder.size() - 2] != ':') {
        folder.remove_suffix(1);
    }
    return folder;
}

}  // namespace

std::string ReplaceQuestion(const CopyMessageTexts& texts, const std::vector<std::string>& existing,
                            bool several_files) {
    if (!several_files) return std::string(NameOf(existing.front())) + " " + texts.replace_one;
    std::string text;
    if (existing.size() <= kMostCopiesNamed) {
        const bool by_name = InOneFolder(existing);
        std::vector<std::string_view> names;
        for (const std::string& copy : existing) {
            names.push_back(by_name ? NameOf(copy) : std::string_view(copy));
        }
        text = Listed(texts.replace_heading, names);
    } else {
        text = std::to_string(existing.size()) + " " + texts.replace_count + ".";
    }
    return text + "\n\n" + texts.replace_all;
}

std::string SavedMessage(const CopyMessageTexts& texts, const std::vector<std::string>& copies) {
    if (copies.size() <= kMostCopiesNamed) {
        return Listed(texts.saved_heading, {copies.begin(), copies.end()});
    }
    const std::string count = std::to_string(copies.size()) + " ";
    if (!InOneFolder(copies)) return count + texts.saved_beside + ".";
    return count + texts.saved_count + " " + std::string(FolderShown(copies.front())) + ".";
}

}  // namespace holovar
