// A file at the end of a chain of folders whose whole path is longer than the system takes in
// one call: each folder is made from the one before it, and the file in the last, so the system
// holds them all though no path it takes names the file.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace holovar::test_support {

class DeepFile {
  public:
    // In `folder`, `levels` folders named `step` one inside the other, and in the last the file
    // `name` holding `bytes`.
    DeepFile(std::string_view folder, std::string_view step, int levels, std::string_view name,
             std::string_view bytes);
    // Removes the chain with the file, however deep.
    ~DeepFile();
    DeepFile(const DeepFile&) = delete;
    DeepFile& operator=(const DeepFile&) = delete;

    // The file's whole path, as the program's text.
    const std::string& Path() const { return path_; }

    // The system's error code when its own call opens the file by its whole path for reading;
    // 0 when it opens.
    std::uint32_t OpenError() const;

  private:
    std::string top_;  // the chain's first folder
    std::string path_;
};

}  // namespace holovar::test_support
