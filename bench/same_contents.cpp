// Two files compared a mebibyte at a time.
#include "bench/same_contents.h"

#include <algorithm>
#include <fstream>
#include <vector>

namespace holovar::bench {

// Reads both files in step and stops at the first chunk that differs in length or bytes.
bool SameContents(const std::string& path, const std::string& other_path) {
    constexpr std::size_t kChunk = 1 << 20;
    std::ifstream file(path, std::ios::binary);
    std::ifstream other(other_path, std::ios::binary);
    if (!file || !other) return false;
    std::vector<char> chunk(kChunk);
    std::vector<char> other_chunk(kChunk);
    while (file && other) {
        file.read(chunk.data(), kChunk);
        other.read(other_chunk.data(), kChunk);
        if (file.gcount() != other.gcount()) return false;
        // The last read may be short, leaving old bytes behind it, so only `gcount` bytes are
        // compared.
        if (!std::equal(chunk.begin(), chunk.begin() + file.gcount(), other_chunk.begin())) {
            return false;
        }
    }
    // A read that failed before the end leaves `eof` unset and counts as a difference.
    return file.eof() && other.eof();
}

}  // namespace holovar::bench
