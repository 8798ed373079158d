// holovar-cli --help: its texts from the language file, laid out for a terminal.
#pragma once

#include <string>

#include "app/cli_texts.h"

namespace holovar {

// The help, with its line ends.
std::string HelpText(const CliTexts& texts);

}  // namespace holovar
