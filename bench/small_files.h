// Many small inputs cut from one text, each with tr's copy of it cut from tr's copy of the text,
// for the row that converts them all in one call.
#pragma once

#include <cstddef>
#include <string>
#include <vector>

namespace holovar::bench {

struct SmallFiles {
    std::vector<std::string> inputs;      // in their folder, in order
    std::vector<std::string> references;  // what each input's copy must hold, beside them
};

// Cuts `text_path` into `count` files of `size` bytes in `folder`, and `reference_path`, the
// same text mapped byte for byte, into the references of their copies.
SmallFiles CutIntoFiles(const std::string& text_path, const std::string& reference_path,
                        const std::string& folder, std::size_t count, std::size_t size);

}  // namespace holovar::bench
