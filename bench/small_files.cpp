// The small files, written once before their rounds.
#include "bench/small_files.h"

#include <filesystem>
#include <fstream>
#include <optional>
#include <stdexcept>
#include <string_view>

#include "platform/byte_file.h"

namespace holovar::bench {

namespace {

// Cuts a text and its mapped copy into numbered pairs of files, where a pair holds the same byte
// range of both. ReadWhole fetches the two sources and Write stores each piece; either one throws
// on failure, which ends the cutting and leaves the files written so far.
void Write(const std::string& path, std::string_view bytes) {
    std::ofstream file(path, std::ios::binary);
    file.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    // A failed open or write leaves the stream in a failed state, so this one check covers them
    // too.
    if (!file.flush()) throw std::runtime_error("cannot write " + path);
}

std::string ReadWhole(const std::string& path, std::size_t at_least) {
    const std::optional<std::string> bytes = platform::TryReadWholeFile(path);
    if (!bytes || bytes->size() < at_least) throw std::runtime_error("cannot read " + path);
    return *bytes;
}

}  // namespace

SmallFiles CutIntoFiles(const std::string& text_path, const std::string& reference_path,
                        const std::string& folder, std::size_t count, std::size_t size) {
    // Both sources must hold `count * size` bytes, or the later pieces would come out short.
    const std::string text = ReadWhole(text_path, count * size);
    const std::string reference = ReadWhole(reference_path, count * size);
    std::filesystem::create_directories(folder);
    SmallFiles files;
    for (std::size_t index = 0; index < count; ++index) {
        // Numbers of one length: the copy of 1.txt, 12.txt, would be another input.
        std::string number = std::to_string(index);
        // A count of 12 has two digits, so index 3 becomes 03.
        number.insert(0, std::to_string(count).size() - number.size(), '0');
        const std::string name = folder + "/" + number;
        files.inputs.push_back(name + ".txt");
        files.references.push_back(name + ".reference");
        Write(files.inputs.back(), std::string_view(text).substr(index * size, size));
        Write(files.references.back(), std::string_view(reference).substr(index * size, size));
    }
    return files;
}

}  // namespace holovar::bench
