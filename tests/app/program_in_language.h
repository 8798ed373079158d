// holovar-cli copied beside the shipped language file, made to name a language of its own.
#pragma once

#include <string>
#include <string_view>

#include "tests/support/temp_folder.h"

namespace holovar::test_support {

class ProgramInLanguage {
  public:
    // A copy of the program in a folder of its own, beside the shipped language file whose
    // Current names `language` (UTF-8). Throws std::runtime_error when it cannot be made.
    explicit ProgramInLanguage(std::string_view language);

    const std::string& Program() const { return program_; }

  private:
    TempFolder folder_;
    std::string program_;
};

}  // namespace holovar::test_support
