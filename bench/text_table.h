// A table of texts printed as Markdown with its columns padded, readable as it stands in a
// terminal and ready to paste into a README.
#pragma once

#include <cstddef>
#include <string>
#include <vector>

namespace holovar::bench {

class TextTable {
  public:
    // The first `left_columns` columns are aligned to the left, the others (figures) to the right.
    TextTable(std::vector<std::string> header, std::size_t left_columns);

    void AddRow(std::vector<std::string> cells);

    std::string Markdown() const;

  private:
    std::vector<std::vector<std::string>> rows_;  // the header first
    std::size_t left_columns_;
};

}  // namespace holovar::bench
