// Temporary folders and whole-file reads and writes for the tests, over std::filesystem.
#include "tests/support/temp_folder.h"

#include <algorithm>
#include <fstream>
#include <random>
#include <stdexcept>

namespace holovar::test_support {

TempFolder::TempFolder() {
    std::random_device random;
    const std::filesystem::path parent = std::filesystem::temp_directory_path();
    for (;;) {
        folder_ = parent / ("holovar-test-" + std::to_string(random()));
        // False when a folder of that name is there already: another test's, so try again.
        if (std::filesystem::create_directory(folder_)) break;
    }
    path_ = ProgramPath(folder_ / "");
}

TempFolder::~TempFolder() {
    std::error_code ignored;
    std::filesystem::remove_all(folder_, ignored);
}

bool TryCreateFolder(std::string_view path) {
    std::error_code error;
    return std::filesystem::create_directory(FileSystemPath(path), error);
}

std::string TempFolder::DeepName(std::size_t path_length) const {
    constexpr std::string_view kFile = "dopis.txt";
    // Folders of up to 100 characters, each with the separator that ends the folder's own path.
    const char separator = path_.back();
    std::string name;
    std::size_t left = path_length - path_.size() - kFile.size();
    while (left > 0) {
        std::size_t folder = std::min<std::size_t>(left, 101);
        // The last folder needs a character besides its separator.
        if (left - folder == 1) --folder;
        name += std::string(folder - 1, 'd') + separator;
        left -= folder;
    }
    std::filesystem::create_directories(folder_ / FileSystemPath(name));
    return name + std::string(kFile);
}

std::set<std::string> TempFolder::Names() const {
    std::set<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(folder_)) {
        names.insert(ProgramPath(entry.path().filename()));
    }
    return names;
}

void WriteBytes(std::string_view path, std::string_view bytes) {
    std::ofstream file(FileSystemPath(path), std::ios::binary | std::ios::trunc);
    file.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    file.close();
    if (!file) throw std::runtime_error("cannot write the test file " + std::string(path));
}

std::optional<std::string> ReadBytes(std::string_view path) {
    const std::filesystem::path name = FileSystemPath(path);
    if (!std::filesystem::is_regular_file(name)) return std::nullopt;
    std::ifstream file(name, std::ios::binary);
    if (!file) return std::nullopt;
    // A buffer at a time: a character at a time, a copy of 64 MiB takes seconds under the
    // sanitizers.
    std::string bytes;
    char buffer[1 << 16];
    while (file.read(buffer, sizeof buffer), file.gcount() > 0) {
        bytes.append(buffer, static_cast<std::size_t>(file.gcount()));
    }
    if (file.bad()) throw std::runtime_error("cannot read the test file " + std::string(path));
    return bytes;
}

}  // namespace holovar::test_support
