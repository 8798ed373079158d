// The verbose lines of a run and of the loops' versions.
#include "app/run_report.h"

#include "app/shown_name.h"
#include "conversion/unaccent_bytes.h"
#include "conversion/utf8_unaccent.h"
#include "conversion/version_choice.h"

namespace holovar {

namespace {

// The switch has no default. The all-ASCII case breaks out to the return below it, which also
// gives a value outside the listed ones a text.
std::string_view ReasonText(EncodingReason reason) {
    switch (reason) {
        case EncodingReason::kNamed:
            return "named by --encoding";
        case EncodingReason::kByteOrderMark:
            return "byte-order mark";
        case EncodingReason::kNoByteOrderMark:
            return "no byte-order mark, so big-endian";
        case EncodingReason::kValidUtf8:
            return "valid UTF-8 after the first non-ASCII byte";
        case EncodingReason::kNotUtf8:
            return "not valid UTF-8";
        case EncodingReason::kAllAscii:
            break;
    }
    return "only ASCII";
}

}  // namespace

// `name` goes into the line as given, so any quoting of control characters is the caller's to do.
std::string RunReport(std::string_view name, const RunResult& result) {
    std::string line(name);
    line += ": ";
    // A text all of ASCII was never put to the choice, and is the same in each encoding.
    line += result.reason == EncodingReason::kAllAscii ? "ascii" : NameOf(result.encoding);
    line += " (";
    line += ReasonText(result.reason);
    line += "), ";
    line += std::to_string(result.letters_changed);
    // Only a count of exactly 1 takes the singular; 0 reads "0 letters changed".
    line += result.letters_changed == 1 ? " letter changed\n" : " letters changed\n";
    return line;
}

std::string LoopVersionsReport(LetterSet letters) {
    const std::string_view requested = RequestedVersion();
    // A rank at or past the end of kVersionNames means that the requested text names no version.
    const bool names_a_version = VersionRank(requested) < kVersionNames.size();
    std::string line(kLoopVersionVariable);
    line += "=";
    // The text comes from the environment and may hold anything, so control characters are escaped
    // before they reach the terminal.
    line += ShownName(requested);
    line += names_a_version ? ": " : ": no version's name, so the fastest: ";
    const auto add_loop = [&](std::string_view loop, std::string_view version) {
        line += loop;
        line += version;
        // The note needs both a known name and a different choice: an unknown name has no place in
        // the order, so nothing could be the nearest below it.
        if (names_a_version && version != requested) {
            line += " (the nearest below ";
            line += requested;
            line += ")";
        }
    };
    add_loop("the letter table's loop ",
             ChosenUnaccentBytesVersion(CodePage::kWindows1250, letters).name);
    add_loop(", the UTF-8 loop ", ChosenUtf8UnaccentVersion(letters).name);
    line += "\n";
    return line;
}

}  // namespace holovar
