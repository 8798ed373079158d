// Markdown tables with padded columns.
#include "bench/text_table.h"

#include <algorithm>
#include <utility>

namespace holovar::bench {

namespace {

// Counts the characters of UTF-8 text, so that "×" pads like one column.
std::size_t Width(const std::string& text) {
    // Skips UTF-8 continuation bytes, whose top two bits are 10: "×" is the bytes C3 97, and only
    // C3 is counted.
    return static_cast<std::size_t>(
        std::count_if(text.begin(), text.end(), [](char byte) { return (byte & 0xC0) != 0x80; }));
}

}  // namespace

// The header becomes row 0, so `rows_` is never empty and Markdown() can rely on `front()`.
TextTable::TextTable(std::vector<std::string> header, std::size_t left_columns)
    : rows_{std::move(header)}, left_columns_(left_columns) {}

void TextTable::AddRow(std::vector<std::string> cells) { rows_.push_back(std::move(cells)); }

std::string TextTable::Markdown() const {
    // The header fixes the number of columns, so a row must not have more cells than it. The least
    // width of 3 leaves room for a rule such as `--:`.
    std::vector<std::size_t> widths(rows_.front().size(), 3);
    for (const auto& row : rows_) {
        for (std::size_t column = 0; column < row.size(); ++column) {
            widths[column] = std::max(widths[column], Width(row[column]));
        }
    }
    const auto line = [&](const std::vector<std::string>& cells) {
        std::string text = "|";
        for (std::size_t column = 0; column < widths.size(); ++column) {
            // A row shorter than the header is filled up with empty cells.
            const std::string& cell = column < cells.size() ? cells[column] : std::string();
            const std::string padding(widths[column] - Width(cell), ' ');
            text += ' ';
            text += column < left_columns_ ? cell + padding : padding + cell;
            text += " |";
        }
        return text + '\n';
    };
    std::string text = line(rows_.front());
    text += '|';
    for (std::size_t column = 0; column < widths.size(); ++column) {
        // The colon that marks right alignment takes the place of one dash, so both kinds fill the
        // column: a width of 5 gives `-----` or `----:`.
        text += column < left_columns_ ? ' ' + std::string(widths[column], '-') + " |"
                                       : ' ' + std::string(widths[column] - 1, '-') + ": |";
    }
    text += '\n';
    for (std::size_t row = 1; row < rows_.size(); ++row) text += line(rows_[row]);
    return text;
}

}  // namespace holovar::bench
