// Deciding a text's encoding while it streams by, and converting it in that encoding.
#include "conversion/text_unaccenter.h"

#include <algorithm>
#include <cstring>
#include <string_view>

namespace holovar {

namespace {

// Convert and Finish both feed Take, which moves a text through stages in one direction: a
// possible byte-order mark, ASCII passed straight on, a window collected to tell UTF-8 from
// Windows-1250, and the decided encoding, where ConvertDecided picks the converter. A named
// encoding other than kUtf16 starts at the last stage. Bytes that one chunk cannot settle wait in
// mark_, window_ or held_ and come out ahead of later input, so the text keeps its order. No stage
// leads back to the first: an object serves one text, its chunks in order and Finish last.
constexpr std::array<std::uint8_t, 3> kUtf8Mark = {0xEF, 0xBB, 0xBF};
constexpr std::array<std::uint8_t, 2> kUtf16LeMark = {0xFF, 0xFE};
constexpr std::array<std::uint8_t, 2> kUtf16BeMark = {0xFE, 0xFF};

// Compares only as many bytes as there are, so a mark still arriving counts as started: EF alone
// fits the UTF-8 mark, and an empty span fits each mark.
template <std::size_t Size>
bool Starts(std::span<const std::uint8_t> bytes, const std::array<std::uint8_t, Size>& mark) {
    const std::size_t compared = std::min(bytes.size(), Size);
    return std::equal(bytes.begin(), bytes.begin() + static_cast<std::ptrdiff_t>(compared),
                      mark.begin());
}

// Whether the bytes are UTF-8. A sequence that the end of the bytes cuts off counts as UTF-8
// when `cut_by_limit`, that is when the text goes on after them.
bool IsUtf8(std::span<const std::uint8_t> bytes, bool cut_by_limit) {
    std::size_t index = 0;
    while (index < bytes.size()) {
        const std::uint8_t lead = bytes[index];
        if (lead < 0x80) {
            ++index;
            continue;
        }
        std::size_t length = 0;
        // These bound the second byte only; later ones range over 80 to BF. E0 80 80 fails, as 80
        // is below A0, while E0 A0 80 passes.
        std::uint8_t low = 0x80;
        std::uint8_t high = 0xBF;
        if (lead >= 0xC2 && lead <= 0xDF) {
            length = 2;
        } else if (lead >= 0xE0 && lead <= 0xEF) {
            length = 3;
            if (lead == 0xE0) low = 0xA0;   // no overlong forms
            if (lead == 0xED) high = 0x9F;  // no surrogates
        } else if (lead >= 0xF0 && lead <= 0xF4) {
            length = 4;
            if (lead == 0xF0) low = 0x90;
            if (lead == 0xF4) high = 0x8F;  // nothing above U+10FFFF
        } else {
            // 80 to C1 and F5 to FF start no sequence.
            return false;
        }
        for (std::size_t place = 1; place < length; ++place) {
            // The bytes before the cut have passed their checks by now. A final C4 is accepted at
            // the window's limit, but at the text's true end it makes the text not UTF-8.
            if (index + place == bytes.size()) return cut_by_limit;
            const std::uint8_t next = bytes[index + place];
            if (next < (place == 1 ? low : 0x80) || next > (place == 1 ? high : 0xBF)) {
                return false;
            }
        }
        index += length;
    }
    return true;
}

// The length of the ASCII bytes that start `bytes`, eight at a time while it can.
std::size_t AsciiPrefixLength(std::span<const std::uint8_t> bytes) {
    std::size_t length = 0;
    for (; length + 8 <= bytes.size(); length += 8) {
        std::uint64_t word = 0;
        std::memcpy(&word, bytes.data() + length, sizeof word);
        // A top bit set in any of the eight bytes stops here, whatever the processor's byte order;
        // the loop below finds which byte it was, and takes the last bytes short of eight.
        if ((word & 0x8080808080808080u) != 0) break;
    }
    while (length < bytes.size() && bytes[length] < 0x80) ++length;
    return length;
}

}  // namespace

// kUtf16 starts with the reason kNamed, which Take replaces once a mark, or the lack of one, gives
// the byte order.
TextUnaccenter::TextUnaccenter(TextEncoding encoding, LetterSet letters)
    : encoding_(encoding),
      reason_(encoding == TextEncoding::kAuto ? EncodingReason::kAllAscii : EncodingReason::kNamed),
      letters_(letters),
      stage_(encoding == TextEncoding::kAuto || encoding == TextEncoding::kUtf16
                 ? Stage::kByteOrderMark
                 : Stage::kDecided),
      windows1250_bytes_(ChosenUnaccentBytesVersion(CodePage::kWindows1250, letters).function),
      iso88592_bytes_(ChosenUnaccentBytesVersion(CodePage::kIso88592, letters).function),
      utf8_(ChosenUtf8UnaccentVersion(letters).function) {}

std::size_t TextUnaccenter::Convert(std::span<const std::uint8_t> input,
                                    std::span<std::uint8_t> output) {
    // Only the pointer goes on, so the size of `output` is not checked: the call that decides can
    // write a whole window as well as its own chunk.
    return Take(input, output.data(), false);
}

std::size_t TextUnaccenter::Finish(std::span<std::uint8_t> output) {
    // Empty input with `at_end` set settles what still waits: part of a mark, an undecided window
    // or a held byte.
    return Take({}, output.data(), true);
}

std::size_t TextUnaccenter::HeldBack() const {
    // mark_size_ keeps its value after the mark stage, when its bytes have moved on, so it counts
    // in that stage alone.
    const std::size_t mark = stage_ == Stage::kByteOrderMark ? mark_size_ : 0;
    return mark + window_.size() + (holding_ ? 1 : 0);
}

std::size_t TextUnaccenter::Take(std::span<const std::uint8_t> input, std::uint8_t* output,
                                 bool at_end) {
    if (stage_ == Stage::kDecided) return ConvertDecided(input, output, !at_end);
    if (stage_ == Stage::kByteOrderMark) {
        // UTF-16 asked for looks for its own marks alone.
        const bool utf16 = encoding_ == TextEncoding::kUtf16;
        while (!input.empty() && mark_size_ < mark_.size()) {
            // Tried in mark_ before it is counted: a byte that fits no mark stays in `input`. Of
            // FF 41, FF is taken and 41 is not.
            mark_[mark_size_] = input.front();
            const std::span<const std::uint8_t> seen(mark_.data(), mark_size_ + 1);
            if ((utf16 || !Starts(seen, kUtf8Mark)) && !Starts(seen, kUtf16LeMark) &&
                !Starts(seen, kUtf16BeMark)) {
                break;
            }
            ++mark_size_;
            input = input.subspan(1);
            const std::span<const std::uint8_t> mark(mark_.data(), mark_size_);
            // The lengths are checked because Starts accepts part of a mark.
            const TextEncoding marked =
                mark_size_ == 3 && Starts(mark, kUtf8Mark)      ? TextEncoding::kUtf8
                : mark_size_ == 2 && Starts(mark, kUtf16LeMark) ? TextEncoding::kUtf16Le
                : mark_size_ == 2 && Starts(mark, kUtf16BeMark) ? TextEncoding::kUtf16Be
                                                                : TextEncoding::kAuto;
            if (marked != TextEncoding::kAuto) {
                encoding_ = marked;
                reason_ = EncodingReason::kByteOrderMark;
                stage_ = Stage::kDecided;
                // encoding_ has to be set before this call, which chooses by it. The mark goes
                // through the converter like text and is not dropped here.
                const std::size_t written = ConvertDecided(mark, output, true);
                return written + ConvertDecided(input, output + written, !at_end);
            }
        }
        // The bytes so far fit a mark, or there are none: the next chunk tells. At the end there
        // is no next chunk, so a lone EF goes on as text.
        if (input.empty() && !at_end) return 0;
        // Not a byte-order mark: its bytes are the text's first.
        if (utf16) {
            // Big-endian, as iconv and RFC 2781 read UTF-16 that has no mark.
            encoding_ = TextEncoding::kUtf16Be;
            reason_ = EncodingReason::kNoByteOrderMark;
            stage_ = Stage::kDecided;
            // mark_ holds at most one byte here, half a code unit; ConvertHolding can keep it to
            // pair with the first byte of `input`.
            const std::size_t written =
                ConvertDecided({mark_.data(), mark_size_}, output, !at_end || !input.empty());
            return written + ConvertDecided(input, output + written, !at_end);
        }
        stage_ = Stage::kAscii;
        // Each beginning of a mark is 80 or above, so bytes taken from mark_ open the window. The
        // stage has changed already, so the Take below cannot return to this branch.
        const std::size_t written =
            TakeUndecided({mark_.data(), mark_size_}, output, at_end && input.empty());
        return written + Take(input, output + written, at_end);
    }
    return TakeUndecided(input, output, at_end);
}

std::size_t TextUnaccenter::TakeUndecided(std::span<const std::uint8_t> input, std::uint8_t* output,
                                          bool at_end) {
    std::size_t written = 0;
    if (stage_ == Stage::kAscii) {
        // ASCII reads the same in UTF-8 and Windows-1250, the two encodings left to choose
        // between, so it goes out without waiting.
        written = AsciiPrefixLength(input);
        std::copy_n(input.begin(), written, output);
        // These bytes bypass the UTF-8 converter, so its state is set here: when c ends one chunk
        // and the combining caron CC 8C starts the next, the mark still finds its letter. An empty
        // chunk keeps the state.
        if (written > 0)
            utf8_state_ = {BaseAfter(letters_, input[written - 1])};  // a mark may follow
        input = input.subspan(written);
        if (!input.empty()) stage_ = Stage::kWindow;
    }
    if (stage_ == Stage::kWindow) {
        if (window_.empty()) window_.reserve(kWindowSize);
        // Of 70,000 bytes given to an empty window, 65,536 are taken and 4,464 left, which shows
        // that the text goes on. A window filled exactly waits for another byte or the end, which
        // tells whether the limit or the text itself cut its last sequence.
        const std::size_t taken = std::min(input.size(), kWindowSize - window_.size());
        window_.insert(window_.end(), input.begin(),
                       input.begin() + static_cast<std::ptrdiff_t>(taken));
        input = input.subspan(taken);
        const bool goes_on = !input.empty();
        if (goes_on || at_end) {
            const bool utf8 = IsUtf8(window_, goes_on);
            encoding_ = utf8 ? TextEncoding::kUtf8 : TextEncoding::kWindows1250;
            reason_ = utf8 ? EncodingReason::kValidUtf8 : EncodingReason::kNotUtf8;
            stage_ = Stage::kDecided;
            // Emptied on deciding, as HeldBack counts window_; the buffer is freed on return.
            const std::vector<std::uint8_t> window = std::move(window_);
            window_ = {};
            // The window goes first: what its last sequence leaves in held_ or the UTF-8 state is
            // completed by the input after it.
            written += ConvertDecided(window, output + written, goes_on || !at_end);
            written += ConvertDecided(input, output + written, !at_end);
        }
    }
    return written;
}

// The byte tables turn each byte into one byte on its own, so `more_follows` matters to UTF-8 and
// UTF-16 only.
std::size_t TextUnaccenter::ConvertDecided(std::span<const std::uint8_t> input,
                                           std::uint8_t* output, bool more_follows) {
    switch (encoding_) {
        case TextEncoding::kUtf8:
            return ConvertUtf8(input, output, more_follows);
        case TextEncoding::kUtf16Le:
        case TextEncoding::kUtf16Be:
            return ConvertUtf16(input, output, more_follows);
        case TextEncoding::kIso88592:
            return ConvertBytes(input, output, CodePage::kIso88592, iso88592_bytes_);
        case TextEncoding::kAuto:   // decided by now
        case TextEncoding::kUtf16:  // likewise
        case TextEncoding::kWindows1250:
            break;
    }
    return ConvertBytes(input, output, CodePage::kWindows1250, windows1250_bytes_);
}

std::size_t TextUnaccenter::ConvertBytes(std::span<const std::uint8_t> input, std::uint8_t* output,
                                         CodePage page, UnaccentBytesFunction convert) {
    // Counted in a pass of its own, as `convert` reports no count, and before it, as `convert`
    // allows its output to be its input.
    if (counting_) {
        const ByteTable& table = UnaccentTable(page, letters_);
        for (const std::uint8_t byte : input) count_.changed += table[byte] != byte ? 1 : 0;
    }
    convert(input.data(), input.size(), output);
    return input.size();
}

std::size_t TextUnaccenter::ConvertUtf8(std::span<const std::uint8_t> input, std::uint8_t* output,
                                        bool more_follows) {
    return ConvertHolding(
        input, output, more_follows,
        [this](const std::uint8_t* bytes, std::size_t count, std::uint8_t* converted, bool more) {
            const UnaccentStep step = utf8_(bytes, count, converted, utf8_state_, more);
            // Given the step and not `count`, since a step may leave a byte unread, which comes
            // again with the next chunk.
            if (counting_) count_.changed += Utf8LettersChanged(letters_, bytes, step);
            return step;
        });
}

std::size_t TextUnaccenter::ConvertUtf16(std::span<const std::uint8_t> input, std::uint8_t* output,
                                         bool more_follows) {
    // ConvertDecided sends only the two byte orders here, so whatever is not little-endian is
    // big-endian.
    const ByteOrder order =
        encoding_ == TextEncoding::kUtf16Le ? ByteOrder::kLittleEndian : ByteOrder::kBigEndian;
    return ConvertHolding(input, output, more_follows,
                          [this, order](const std::uint8_t* bytes, std::size_t count,
                                        std::uint8_t* converted, bool more) {
                              return Utf16Unaccent(bytes, count, converted, utf16_state_, order,
                                                   letters_, more, counting_ ? &count_ : nullptr);
                          });
}

template <class Step>
std::size_t TextUnaccenter::ConvertHolding(std::span<const std::uint8_t> input,
                                           std::uint8_t* output, bool more_follows, Step step) {
    std::size_t written = 0;
    if (holding_) {
        // Without a new byte the held one stays held; at the end of the text it goes through
        // alone, with a count of 1.
        if (input.empty() && more_follows) return 0;
        // The held byte with the one that follows it, if there is one. A step reads at least
        // the held byte: a second one that it leaves is input's first, read again below.
        const std::array<std::uint8_t, 2> pair = {held_,
                                                  input.empty() ? std::uint8_t{0} : input[0]};
        const UnaccentStep first = step(pair.data(), input.empty() ? 1 : 2, output, more_follows);
        holding_ = false;
        written = first.written;
        // One less, as the held byte is not in `input`. With C4 held and 8D 61 coming in, a step
        // that reads both bytes of the pair leaves 61 for the step below.
        input = input.subspan(first.read - 1);
    }
    const UnaccentStep rest = step(input.data(), input.size(), output + written, more_follows);
    if (rest.read < input.size()) {
        // There is room for one byte, so a step must leave no more than the last one.
        held_ = input[rest.read];
        holding_ = true;
    }
    return written + rest.written;
}

}  // namespace holovar
