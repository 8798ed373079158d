// A program of the tests' own beside a language file of the tests' own.
#include "tests/app/program_in_language.h"

#include <filesystem>
#include <stdexcept>

#include "platform/utf8.h"
#include "tests/support/cp1250.h"

namespace holovar::test_support {

// Copies the built program into the object's own folder, then writes the shipped language file
// beside it, with its Current line swapped for one that names the given language in Windows-1250.
ProgramInLanguage::ProgramInLanguage(std::string_view language) {
    const std::filesystem::path built(HOLOVAR_CLI_PROGRAM);
    program_ = folder_.PathOf(built.filename().string());
    std::filesystem::copy_file(built, FileSystemPath(program_));
    std::string file = ReadBytes(ProgramPath(built.parent_path() / "language.ini")).value_or("");
    // The line ends on both sides match a whole line only; a file that cannot be read is empty
    // here, and so ends in the throw below.
    const std::string current = "\r\nCurrent=English\r\n";
    const std::size_t at = file.find(current);
    if (at == std::string::npos) throw std::runtime_error("no Current=English in the shipped file");
    file.replace(at, current.size(),
                 "\r\nCurrent=" + Cp1250(platform::Utf16FromUtf8(language)) + "\r\n");
    WriteBytes(folder_.PathOf("language.ini"), file);
}

}  // namespace holovar::test_support
