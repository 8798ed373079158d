// The run's conversion step: a text's bytes turned into the copy's, a chunk at a time, in the
// encoding asked for or in the one the text itself shows.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

#include "conversion/letter_set.h"
#include "conversion/text_encoding.h"
#include "conversion/unaccent_bytes.h"
#include "conversion/utf16_unaccent.h"
#include "conversion/utf8_unaccent.h"

namespace holovar {

class TextUnaccenter {
  public:
    // How much of a text without a byte-order mark decides its encoding: this many bytes from
    // its first byte of 0x80 or above.
    static constexpr std::size_t kWindowSize = 64 * 1024;

    // The most bytes that wait between two calls: the window, while it is not yet decided.
    static constexpr std::size_t kMostHeldBack = kWindowSize + 2;

    // The room in bytes that Convert needs for a chunk of `chunk_size` bytes (Finish needs
    // OutputRoomFor(0)). No call gives more bytes in all than it was given.
    static constexpr std::size_t OutputRoomFor(std::size_t chunk_size) {
        return chunk_size + kMostHeldBack;
    }

    // Makes the letters of `letters` plain.
    explicit TextUnaccenter(TextEncoding encoding, LetterSet letters = LetterSet::kCzech);

    // Converts `input` into the start of `output`, which has OutputRoomFor(input.size())
    // bytes at least; the bytes written.
    std::size_t Convert(std::span<const std::uint8_t> input, std::span<std::uint8_t> output);

    // After the last chunk: the bytes still owed to the copy, written to `output`.
    std::size_t Finish(std::span<std::uint8_t> output);

    // The input bytes taken but not yet given out: a byte-order mark or a window not yet
    // decided, a byte that needs the next chunk. At most kMostHeldBack.
    std::size_t HeldBack() const;

    // The encoding the text is converted in: the one asked for, or for kAuto the one decided,
    // which stays kAuto while every byte so far was ASCII; for kUtf16 the byte order decided,
    // which stays kUtf16 until the first bytes have shown whether they are a mark.
    TextEncoding Encoding() const { return encoding_; }

    // Why: kAllAscii while nothing else decided it, which after Finish means every byte was.
    EncodingReason Reason() const { return reason_; }

    // Counts the letters made plain, from the first chunk on; before it, as the count follows
    // what each chunk gave. A run that does not ask pays nothing for it.
    void CountLetters() { counting_ = true; }

    // The letters made plain so far, when counted: in UTF-8 and UTF-16 a precomposed letter,
    // or a letter whose marks were dropped, counts one; in a byte table each byte changed.
    std::uint64_t LettersChanged() const { return count_.changed; }

  private:
    enum class Stage { kByteOrderMark, kAscii, kWindow, kDecided };

    std::size_t Take(std::span<const std::uint8_t> input, std::uint8_t* output, bool at_end);
    std::size_t TakeUndecided(std::span<const std::uint8_t> input, std::uint8_t* output,
                              bool at_end);
    std::size_t ConvertDecided(std::span<const std::uint8_t> input, std::uint8_t* output,
                               bool more_follows);
    std::size_t ConvertBytes(std::span<const std::uint8_t> input, std::uint8_t* output,
                             CodePage page, UnaccentBytesFunction convert);
    std::size_t ConvertUtf8(std::span<const std::uint8_t> input, std::uint8_t* output,
                            bool more_follows);
    std::size_t ConvertUtf16(std::span<const std::uint8_t> input, std::uint8_t* output,
                             bool more_follows);
    // Converts with `step`, holding back the byte that it leaves at the end of a chunk.
    template <class Step>
    std::size_t ConvertHolding(std::span<const std::uint8_t> input, std::uint8_t* output,
                               bool more_follows, Step step);

    TextEncoding encoding_;
    EncodingReason reason_;
    LetterSet letters_;
    Stage stage_;
    bool counting_ = false;
    LetterCount count_;
    // The loops for the set, chosen once.
    UnaccentBytesFunction windows1250_bytes_;
    UnaccentBytesFunction iso88592_bytes_;
    Utf8UnaccentFunction utf8_;
    std::array<std::uint8_t, 3> mark_{};
    std::size_t mark_size_ = 0;
    std::vector<std::uint8_t> window_;
    // A byte that ended the last chunk and needs the next one: a lead byte, half a code unit.
    std::uint8_t held_ = 0;
    bool holding_ = false;
    // What the text so far leaves to a combining mark that follows it.
    Utf8State utf8_state_;
    Utf16State utf16_state_;
};

}  // namespace holovar
