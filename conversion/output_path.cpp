// The name of the unaccented copy.
#include "conversion/output_path.h"

#include "platform/path_parts.h"

namespace holovar {

// Cuts the extension that ExtensionPart finds off the end, adds the 2 and puts it back; an empty
// extension adds nothing.
std::string OutputPathFor(std::string_view input_path, platform::PathRules rules) {
    const std::string_view extension = platform::ExtensionPart(input_path, rules);
    std::string output(input_path.substr(0, input_path.size() - extension.size()));
    output += '2';
    output += extension;
    return output;
}

}  // namespace holovar
