// Converts a file with the loops that HOLOVAR_LOOP_VERSION picks, for the test that runs every
// version through the variable: version_probe ENCODING LETTERS INPUT COPY. Prints the names of
// the byte table's and the UTF-8 loop's versions that ran, and the letters made plain.
#include <cstdint>
#include <fstream>
#include <iostream>
#include <iterator>
#include <span>
#include <vector>

#include "conversion/letter_set.h"
#include "conversion/text_encoding.h"
#include "conversion/text_unaccenter.h"

int main(int argc, char** argv) {
    using namespace holovar;
    if (argc != 5) return 2;
    const std::optional<TextEncoding> encoding = TextEncodingNamed(argv[1]);
    const std::optional<LetterSet> letters = LetterSetNamed(argv[2]);
    if (!encoding || !letters) return 2;
    std::ifstream input(argv[3], std::ios::binary);
    if (!input) return 1;
    const std::vector<std::uint8_t> text{std::istreambuf_iterator<char>(input), {}};

    // Chunks of an odd size, so that letters and marks cross their ends.
    constexpr std::size_t kChunk = 4093;
    TextUnaccenter converter(*encoding, *letters);
    converter.CountLetters();
    std::vector<std::uint8_t> copy;
    std::vector<std::uint8_t> room(TextUnaccenter::OutputRoomFor(kChunk));
    for (std::size_t start = 0; start < text.size(); start += kChunk) {
        const std::size_t written = converter.Convert(
            std::span(text).subspan(start, std::min(kChunk, text.size() - start)), room);
        copy.insert(copy.end(), room.begin(), room.begin() + static_cast<std::ptrdiff_t>(written));
    }
    const std::size_t written = converter.Finish(room);
    copy.insert(copy.end(), room.begin(), room.begin() + static_cast<std::ptrdiff_t>(written));

    std::ofstream output(argv[4], std::ios::binary);
    output.write(reinterpret_cast<const char*>(copy.data()),
                 static_cast<std::streamsize>(copy.size()));
    if (!output.flush()) return 1;
    std::cout << ChosenUnaccentBytesVersion(CodePage::kWindows1250, *letters).name << ' '
              << ChosenUtf8UnaccentVersion(*letters).name << ' ' << converter.LettersChanged()
              << '\n';
    return 0;
}
