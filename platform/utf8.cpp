// UTF-8 and WTF-8 to and from UTF-16, by one decoder and one encoder.
#include "platform/utf8.h"

#include <cstddef>
#include <cstdint>

namespace holovar::platform {

namespace {

// Decoding reads a lead byte, asks how many continuation bytes it needs, checks each one and the
// range of the second, and appends one or two UTF-16 units; encoding joins surrogate pairs and
// writes one to four bytes. A single flag in each direction decides whether an unpaired surrogate
// passes through or becomes U+FFFD, and the four public converters differ only in direction and
// flag. Utf8CharacterAt shares the decoder's checks but rejects ill-formed input instead of
// replacing it. Nothing is kept between calls.
constexpr char16_t kReplacement = 0xFFFD;

// Where char is signed, a byte from 0x80 up would be negative and miss every range test, hence the
// cast.
std::uint8_t ByteAt(std::string_view bytes, std::size_t index) {
    return static_cast<std::uint8_t>(bytes[index]);
}

bool IsContinuation(std::uint8_t byte) { return (byte & 0xC0) == 0x80; }

bool IsHighSurrogate(char16_t unit) { return unit >= 0xD800 && unit <= 0xDBFF; }
bool IsLowSurrogate(char16_t unit) { return unit >= 0xDC00 && unit <= 0xDFFF; }

// Continuation bytes after a start byte; 0 for a byte that starts no character.
int ContinuationCount(std::uint8_t lead) {
    // C0 and C1 are left out because they could only spell characters below 0x80, which take one
    // byte.
    if (lead >= 0xC2 && lead <= 0xDF) return 1;
    if (lead >= 0xE0 && lead <= 0xEF) return 2;
    if (lead >= 0xF0 && lead <= 0xF4) return 3;
    return 0;
}

// The second byte is where a sequence turns out too long for its character, a surrogate
// (unless surrogates are taken), or past U+10FFFF.
bool SecondByteFits(std::uint8_t lead, std::uint8_t second, bool surrogates_taken) {
    switch (lead) {
        case 0xE0:
            return second >= 0xA0;
        case 0xED:
            return surrogates_taken || second <= 0x9F;
        case 0xF0:
            return second >= 0x90;
        case 0xF4:
            return second <= 0x8F;
        default:
            return true;
    }
}

// U+1F600 less 0x10000 is 0xF600, which gives D83D and DE00. A surrogate code takes the first
// branch and is stored as a lone unit.
void AppendCodePoint(std::u16string& text, char32_t code) {
    if (code < 0x10000) {
        text += static_cast<char16_t>(code);
        return;
    }
    code -= 0x10000;
    text += static_cast<char16_t>(0xD800 + (code >> 10));
    text += static_cast<char16_t>(0xDC00 + (code & 0x3FF));
}

std::u16string Decode(std::string_view bytes, bool surrogates_taken) {
    std::u16string text;
    // Enough for any input: no sequence gives more units than it has bytes.
    text.reserve(bytes.size());
    std::size_t next = 0;
    while (next < bytes.size()) {
        const std::uint8_t lead = ByteAt(bytes, next++);
        if (lead < 0x80) {
            text += static_cast<char16_t>(lead);
            continue;
        }
        const int count = ContinuationCount(lead);
        // This runs before the continuation bytes are looked at, so the reads below stay in
        // bounds. E2 41 at the end gives one U+FFFD and no A.
        if (bytes.size() - next < static_cast<std::size_t>(count)) {
            text += kReplacement;
            break;
        }
        // The mask keeps the lead's payload: 0x1F, 0x0F or 0x07 for one, two or three continuation
        // bytes.
        char32_t code = lead & (0x3Fu >> count);
        bool whole = count > 0;
        for (int taken = 0; whole && taken < count; ++taken) {
            // The offending byte is not consumed and is decoded next as a lead: E2 41 42 gives
            // U+FFFD, A, B.
            if (!IsContinuation(ByteAt(bytes, next))) {
                whole = false;
                break;
            }
            const std::uint8_t byte = ByteAt(bytes, next++);
            code = (code << 6) | (byte & 0x3Fu);
            // A second byte out of range is already consumed, so with surrogates refused ED A0 80
            // gives two U+FFFD, one for ED A0 and one for 80.
            if (taken == 0) whole = SecondByteFits(lead, byte, surrogates_taken);
        }
        if (whole) {
            AppendCodePoint(text, code);
        } else {
            text += kReplacement;
        }
    }
    return text;
}

// U+20AC becomes E2 82 AC.
void AppendUtf8(std::string& out, char32_t code) {
    if (code < 0x80) {
        out += static_cast<char>(code);
    } else if (code < 0x800) {
        out += static_cast<char>(0xC0 | (code >> 6));
        out += static_cast<char>(0x80 | (code & 0x3F));
    } else if (code < 0x10000) {
        out += static_cast<char>(0xE0 | (code >> 12));
        out += static_cast<char>(0x80 | ((code >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (code & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (code >> 18));
        out += static_cast<char>(0x80 | ((code >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((code >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (code & 0x3F));
    }
}

// A pair of surrogates is one character; an unpaired one is written as itself or as U+FFFD.
std::string Encode(std::u16string_view text, bool surrogates_kept) {
    std::string out;
    out.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char16_t unit = text[i];
        // The bounds test must precede the look at the next unit; a high surrogate at the end
        // counts as unpaired.
        if (IsHighSurrogate(unit) && i + 1 < text.size() && IsLowSurrogate(text[i + 1])) {
            const char16_t low = text[++i];
            AppendUtf8(out, 0x10000 + ((char32_t{unit} - 0xD800) << 10) + (low - 0xDC00));
        } else if (IsHighSurrogate(unit) || IsLowSurrogate(unit)) {
            AppendUtf8(out, surrogates_kept ? unit : kReplacement);
        } else {
            AppendUtf8(out, unit);
        }
    }
    return out;
}

}  // namespace

std::u16string Utf16FromUtf8(std::string_view bytes) { return Decode(bytes, false); }

std::u16string Utf16FromWtf8(std::string_view bytes) { return Decode(bytes, true); }

std::string Wtf8FromUtf16(std::u16string_view text) { return Encode(text, true); }

std::string Utf8FromUtf16(std::u16string_view text) { return Encode(text, false); }

std::size_t Utf8CharacterAt(std::string_view bytes, char32_t& code_point) {
    if (bytes.empty()) return 0;
    const std::uint8_t lead = ByteAt(bytes, 0);
    if (lead < 0x80) {
        code_point = lead;
        return 1;
    }
    const auto count = static_cast<std::size_t>(ContinuationCount(lead));
    // The lead and all its continuation bytes must be present: a three-byte character needs a size
    // of at least 3.
    if (count == 0 || bytes.size() <= count) return 0;
    char32_t code = lead & (0x3Fu >> count);
    for (std::size_t index = 1; index <= count; ++index) {
        const std::uint8_t byte = ByteAt(bytes, index);
        if (!IsContinuation(byte) || (index == 1 && !SecondByteFits(lead, byte, false))) return 0;
        code = (code << 6) | (byte & 0x3Fu);
    }
    // Set only on success; after a return of 0 the caller's variable is unchanged.
    code_point = code;
    return count + 1;
}

}  // namespace holovar::platform
