// The helper programs beside the test program.
#include "tests/support/helper_program.h"

#include <stdexcept>

#include "platform/byte_file.h"
#include "platform/path_parts.h"
#include "platform/program_file.h"

namespace holovar::test_support {

std::string HelperProgram(std::string_view file_name) {
    // The name is appended with no separator between, so the folder part must bring its own at its
    // end: "/build/" and "helper" give "/build/helper".
    std::string path(platform::DirectoryPart(platform::ProgramFileName()));
    path += file_name;
    // Checked here so that a helper left out of the build fails with its remedy, before a test
    // tries to start it.
    if (!platform::IsExistingFile(path)) {
        throw std::runtime_error("the helper program " + path +
                                 " is not beside the test program: name it among the test's "
                                 "HELPERS in its CMakeLists.txt");
    }
    return path;
}

}  // namespace holovar::test_support
