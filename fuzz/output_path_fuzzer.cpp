// Fuzzes the copy's name by the path rules of Windows and of POSIX: for any path, the copy's
// name differs from it, is one byte longer, and names a file in the same folder.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "conversion/output_path.h"
#include "fuzz/fuzz_check.h"
#include "platform/path_parts.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using holovar::fuzz::Check;
    using holovar::platform::DirectoryPart;
    using holovar::platform::PathRules;

    const std::string_view path(reinterpret_cast<const char*>(data), size);
    for (const PathRules rules : {PathRules::kWindows, PathRules::kPosix}) {
        const std::string output = holovar::OutputPathFor(path, rules);
        Check(output != path, "the copy's name differs from the input's");
        Check(output.size() == path.size() + 1,
              "the copy's name is the input's with one \"2\" added");
        Check(DirectoryPart(output, rules) == DirectoryPart(path, rules),
              "the copy stays in the input's folder");
        const std::string_view name =
            std::string_view(output).substr(DirectoryPart(output, rules).size());
        Check(!name.empty() && name != "." && name != "..",
              "the copy names a file in the folder, not the folder or the one above it");
    }
    return 0;
}
