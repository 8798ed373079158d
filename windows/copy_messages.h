// What the main window says of the copies it writes: the question before copies replace files,
// and the completion message of several copies, from the texts of the language file.
#pragma once

#include <cstddef>
#include <string>
#include <vector>

namespace holovar {

// The language file's texts for them; each key says what the program adds around its text.
struct CopyMessageTexts {
    std::string replace_one;      // Replace1
    std::string replace_heading;  // ReplaceN
    std::string replace_count;    // ReplaceC
    std::string replace_all;      // ReplaceAll
    std::string saved_heading;    // MessageN
    std::string saved_count;      // MessageC
    std::string saved_beside;     // MessageD
};

// The most copies that a message names, one a line; of more, it gives the count. A box of that
// many lines fits any screen. Past it, every language the program ships uses the plural of
// "many" with the count, so the count's texts need no other form.
inline constexpr std::size_t kMostCopiesNamed = 15;

// The question before the copies at `existing` replace what is there. Of one chosen file it
// names the copy alone: "dopis2.txt already exists. Replace it?"; of several, it names each copy
// (by its name when all are in one folder, else by its path) or gives their count, and asks to
// replace them all.
std::string ReplaceQuestion(const CopyMessageTexts& texts, const std::vector<std::string>& existing,
                            bool several_files);

// The completion message of two or more copies, at `copies`: their paths, or their count and
// folder.
std::string SavedMessage(const CopyMessageTexts& texts, const std::vector<std::string>& copies);

}  // namespace holovar
