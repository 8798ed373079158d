// The figures line of the tests that try the unusual names.
#include <iostream>

#include "tests/support/unusual_names.h"

namespace holovar::test_support {

void PrintNameFigures(std::string_view tried, int count, const std::vector<std::string>& refused) {
    std::cout << "[ figures  ] unusual names tried: " << count << " " << tried << "; "
              << refused.size() << " refused by the file system";
    for (std::size_t i = 0; i < refused.size(); ++i) {
        std::cout << (i == 0 ? " (" : ", ") << refused[i];
    }
    std::cout << (refused.empty() ? "\n" : ")\n");
}

}  // namespace holovar::test_support
