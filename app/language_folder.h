// Where holovar-cli finds its language file: beside the program, as the window program does,
// or in the shared files of an installed program.
#pragma once

#include <string>

namespace holovar {

// The program's own folder when it holds the language file; else ../share/holovar/ from it,
// where a package installs the file for /usr/bin/holovar-cli, when the file is there; else the
// program's folder, whose missing file gives the built-in texts. With its trailing separator;
// throws platform::IoError when the system cannot name the program's own file.
std::string CliLanguageFolder();

}  // namespace holovar
