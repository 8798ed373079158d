// The language file's folder: the program's own, then the installed layout's shared folder.
#include "app/language_folder.h"

#include <string_view>

#include "language/language_file.h"
#include "platform/byte_file.h"
#include "platform/path_parts.h"
#include "platform/program_file.h"

namespace holovar {

namespace {

constexpr std::string_view kSharedFolder = "../share/holovar/";

bool HoldsLanguageFile(const std::string& folder) {
    return platform::IsExistingFile(folder + std::string(kLanguageFileName));
}

}  // namespace

std::string CliLanguageFolder() {
    const std::string program_dir(platform::DirectoryPart(platform::ProgramFileName()));
    if (HoldsLanguageFile(program_dir)) return program_dir;
    const std::string shared = program_dir + std::string(kSharedFolder);
    return HoldsLanguageFile(shared) ? shared : program_dir;
}

}  // namespace holovar
