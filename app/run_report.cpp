// The verbose line of a run.
#include "app/run_report.h"

namespace holovar {

namespace {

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

std::string RunReport(std::string_view name, const RunResult& result) {
    std::string line(name);
    line += ": ";
    // A text all of ASCII was never put to the choice, and is the same in each encoding.
    line += result.reason == EncodingReason::kAllAscii ? "ascii" : NameOf(result.encoding);
    line += " (";
    line += ReasonText(result.reason);
    line += "), ";
    line += std::to_string(result.letters_changed);
    line += result.letters_changed == 1 ? " letter changed\n" : " letters changed\n";
    return line;
}

}  // namespace holovar
