// Czech-like text in Windows-1250 for the speed benchmark, the same bytes for the same size.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace holovar::bench {

// The 30 accented Czech letters, and at the same positions their plain letters, in
// Windows-1250: the two sets handed to tr, spelled out apart from the program's own table.
std::string AccentedLetters();
std::string PlainLetters();

// The same for the 80 letters with a mark that Windows-1250 holds (holovar-cli
// --letters=central-european): the Czech 30 and those of the neighbouring languages.
std::string CentralEuropeanAccentedLetters();
std::string CentralEuropeanPlainLetters();

// Writes `size` bytes to `path`: sentences of common Czech words, capitals at their starts,
// CRLF lines of at most 72 columns, paragraphs, and now and then a heading in capitals.
void WriteCzechText(const std::string& path, std::uint64_t size);

// How the accented letters are written in UTF-8: as one character each, or as the plain letter
// and a combining mark (Unicode's form D, as a Mac writes file names).
enum class Utf8Form { kPrecomposed, kDecomposed };

// Writes the same kind of text as UTF-8, `size` bytes of it, to `utf8_path`, and the same text
// in Windows-1250 to `windows1250_path`, for tr to give the copy to compare with. Both end in
// a line end, with blanks before it where a letter would have crossed it. `with_neighbours`
// mixes in words of Slovak, Polish and the other languages whose letters Windows-1250 holds;
// the decomposed form decomposes the 30 Czech letters.
void WriteCzechUtf8Text(const std::string& utf8_path, const std::string& windows1250_path,
                        std::uint64_t size, bool with_neighbours = false,
                        Utf8Form form = Utf8Form::kPrecomposed);

// The share of `text`'s bytes that are among the 30 accented letters.
double AccentedShare(std::string_view text);

}  // namespace holovar::bench
