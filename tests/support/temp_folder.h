// A fresh folder of real files for one test, removed with everything in it when the test ends.
#pragma once

#include <filesystem>
#include <optional>
#include <set>
#include <string>
#include <string_view>

namespace holovar::test_support {

class TempFolder {
  public:
    // A new folder of its own under the system's temporary folder.
    TempFolder();
    ~TempFolder();
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;

    // The folder as the program's text, with its trailing separator.
    const std::string& Path() const { return path_; }

    // `name` inside the folder, as the program's text.
    std::string PathOf(std::string_view name) const { return path_ + std::string(name); }

    // A file's name in the folder, under folders made for it, whose path is `path_length`
    // characters long: deeper than the system's usual limit when that is over 260.
    std::string DeepName(std::size_t path_length) const;

    // The names in the folder itself, as the program's texts.
    std::set<std::string> Names() const;

  private:
    std::filesystem::path folder_;
    std::string path_;
};

// The file system's name for a path given as the program's text (its bytes on POSIX, WTF-8 on
// Windows).
std::filesystem::path FileSystemPath(std::string_view path);

// A path of the file system as the program's text.
std::string ProgramPath(const std::filesystem::path& path);

// Creates the folder `path`; false when the file system refuses it, as Wine refuses a name with
// an unpaired surrogate (it keeps names in UTF-8, which cannot write one).
bool TryCreateFolder(std::string_view path);

// Creates or replaces the file at `path` with exactly `bytes`.
void WriteBytes(std::string_view path, std::string_view bytes);

// The bytes of the file at `path`, read without the program's own file routines; nothing when
// there is no such file (or a folder of that name).
std::optional<std::string> ReadBytes(std::string_view path);

}  // namespace holovar::test_support
