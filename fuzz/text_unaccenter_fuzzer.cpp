// Fuzzes the conversion of a text in each encoding: the same copy however the text is cut into
// chunks; in UTF-8 the copy is valid exactly when the text is, and differs from it only in the
// 30 letters; in the byte tables every byte is mapped alone; and a second pass changes nothing
// but further marks.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "conversion/letter_code_points.h"
#include "conversion/text_unaccenter.h"
#include "conversion/unaccent.h"
#include "fuzz/fuzz_check.h"

namespace {

using holovar::TextEncoding;
using holovar::TextUnaccenter;
using holovar::fuzz::Check;

using Bytes = std::vector<std::uint8_t>;

struct Conversion {
    Bytes copy;
    TextEncoding taken;
    std::uint64_t changed;
};

Conversion Converted(TextEncoding encoding, const Bytes& text, std::size_t chunk_size) {
    TextUnaccenter converter(encoding);
    converter.CountLetters();
    Bytes copy;
    Bytes room(TextUnaccenter::OutputRoomFor(chunk_size));
    for (std::size_t start = 0; start < text.size(); start += chunk_size) {
        const std::span<const std::uint8_t> chunk =
            std::span(text).subspan(start, std::min(chunk_size, text.size() - start));
        const std::size_t written = converter.Convert(chunk, room);
        Check(written <= room.size(), "a chunk's bytes fit the room promised");
        copy.insert(copy.end(), room.begin(), room.begin() + static_cast<std::ptrdiff_t>(written));
    }
    const std::size_t written = converter.Finish(room);
    copy.insert(copy.end(), room.begin(), room.begin() + static_cast<std::ptrdiff_t>(written));
    Check(copy.size() <= text.size(), "the copy is no longer than the text");
    return {copy, converter.Encoding(), converter.LettersChanged()};
}

// Whether the bytes are UTF-8, written here apart from the converter's own test.
bool IsUtf8(const Bytes& bytes) {
    std::size_t index = 0;
    while (index < bytes.size()) {
        const unsigned lead = bytes[index];
        const std::size_t length = lead < 0x80 ? 1 : lead >= 0xF0 ? 4 : lead >= 0xE0 ? 3 : 2;
        if (lead >= 0x80 && (lead < 0xC2 || lead > 0xF4)) return false;
        if (index + length > bytes.size()) return false;
        char32_t code_point = length == 1 ? lead : lead & (0x3F >> (length - 1));
        for (std::size_t place = 1; place < length; ++place) {
            if ((bytes[index + place] & 0xC0) != 0x80) return false;
            code_point = code_point << 6 | (bytes[index + place] & 0x3F);
        }
        const char32_t smallest[] = {0, 0, 0x80, 0x800, 0x10000};
        if (code_point < smallest[length] || code_point > 0x10FFFF) return false;
        if (code_point >= 0xD800 && code_point <= 0xDFFF) return false;
        index += length;
    }
    return true;
}

// Walks the text and the copy side by side: each character is the same, or one of the 30
// letters in the text is its plain letter in the copy, or the copy lacks a mark of the text
// that makes the last ASCII letter before it in the copy one of the 30.
bool DiffersOnlyInLetters(const Bytes& text, const Bytes& copy) {
    std::size_t i = 0;
    std::size_t j = 0;
    while (i < text.size()) {
        const bool pair = i + 1 < text.size() && (text[i + 1] & 0xC0) == 0x80 && text[i] >= 0xC2 &&
                          text[i] <= 0xDF;
        const std::size_t length = pair ? 2 : 1;
        if (j + length <= copy.size() &&
            std::equal(text.begin() + static_cast<std::ptrdiff_t>(i),
                       text.begin() + static_cast<std::ptrdiff_t>(i + length),
                       copy.begin() + static_cast<std::ptrdiff_t>(j))) {
            i += length;
            j += length;
            continue;
        }
        if (!pair) return false;
        const char32_t code_point = (char32_t{text[i]} & 0x1F) << 6 | (text[i + 1] & 0x3F);
        const std::uint8_t plain = holovar::PlainLetterOf(holovar::LetterSet::kCzech, code_point);
        if (plain != 0 && j < copy.size() && copy[j] == plain) {
            ++j;
        } else {
            std::size_t base = j;
            while (base > 0 && copy[base - 1] >= 0x80) --base;
            if (base == 0 ||
                !holovar::MakesLetter(holovar::LetterSet::kCzech, copy[base - 1], code_point)) {
                return false;
            }
        }
        i += 2;
    }
    return j == copy.size();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size == 0) return 0;
    // The first byte picks the encoding, the chunk size and whether the text starts with a
    // window's worth of UTF-8, so that the rest crosses the window's end.
    const auto encoding = static_cast<TextEncoding>(data[0] % 7);
    const std::size_t chunk_size = 1 + data[0] / 7 % 16 * 97;
    Bytes text;
    if (data[0] >= 240) {
        text = {'a', 0xC4, 0x8D};
        text.resize(TextUnaccenter::kWindowSize - 2, 'x');
    }
    text.insert(text.end(), data + 1, data + size);

    const Conversion whole = Converted(encoding, text, text.size() + 1);
    const Conversion chunked = Converted(encoding, text, chunk_size);
    Check(chunked.copy == whole.copy, "the same copy however the text is cut");
    Check(chunked.taken == whole.taken, "the same encoding however the text is cut");
    Check(chunked.changed == whole.changed, "the same count however the text is cut");
    Check(whole.changed <= text.size(), "no more letters changed than bytes");
    Check((whole.changed == 0) == (whole.copy == text), "a count of none exactly for no change");
    if (encoding == TextEncoding::kAuto && IsUtf8(text)) {
        Check(whole.taken == TextEncoding::kUtf8 || whole.taken == TextEncoding::kAuto,
              "valid UTF-8 is taken for UTF-8");
    }

    switch (whole.taken) {
        case TextEncoding::kAuto:
            Check(whole.copy == text, "ASCII stays as it is");
            break;
        case TextEncoding::kUtf8:
            Check(IsUtf8(whole.copy) == IsUtf8(text), "the copy is UTF-8 exactly when the text is");
            Check(DiffersOnlyInLetters(text, whole.copy), "only the 30 letters differ");
            break;
        case TextEncoding::kWindows1250:
        case TextEncoding::kIso88592:
            Check(whole.copy.size() == text.size(), "a byte table keeps the length");
            for (std::size_t i = 0; i < text.size(); ++i) {
                const std::uint8_t mapped = holovar::UnaccentTable(
                    whole.taken == TextEncoding::kWindows1250 ? holovar::CodePage::kWindows1250
                                                              : holovar::CodePage::kIso88592,
                    holovar::LetterSet::kCzech)[text[i]];
                Check(whole.copy[i] == mapped, "every byte goes through the table alone");
            }
            break;
        case TextEncoding::kUtf16:  // decided before the end
        case TextEncoding::kUtf16Le:
        case TextEncoding::kUtf16Be:
            Check(whole.copy.size() % 2 == text.size() % 2, "UTF-16 drops whole code units");
            break;
    }
    // A second pass changes nothing, but for a further mark that the first kept and that now
    // stands after its letter: it only drops marks, two bytes each in UTF-8 and UTF-16, where a
    // letter made plain would shorten the copy by one byte or none.
    const TextEncoding again = whole.taken == TextEncoding::kAuto ? encoding : whole.taken;
    const Conversion second = Converted(again, whole.copy, chunk_size);
    if (again == TextEncoding::kUtf8 || again == TextEncoding::kUtf16Le ||
        again == TextEncoding::kUtf16Be) {
        Check(2 * second.changed == whole.copy.size() - second.copy.size(),
              "a second pass only drops further marks");
    } else {
        Check(second.copy == whole.copy, "a second pass changes nothing");
    }
    return 0;
}
