// An INI file's bytes as UTF-16 text.
#include "language/profile_text.h"

#include <cstddef>
#include <cstdint>

#include "platform/windows1250.h"

namespace holovar {

namespace {

constexpr std::string_view kUtf8Mark = "\xEF\xBB\xBF";
constexpr std::string_view kUtf16LittleEndianMark = "\xFF\xFE";
constexpr std::string_view kUtf16BigEndianMark = "\xFE\xFF";

constexpr char16_t kReplacement = 0xFFFD;

std::uint8_t ByteAt(std::string_view bytes, std::size_t index) {
    return static_cast<std::uint8_t>(bytes[index]);
}

bool IsContinuation(std::uint8_t byte) { return (byte & 0xC0) == 0x80; }

// Continuation bytes after a start byte; 0 for a byte that starts no character.
int ContinuationCount(std::uint8_t lead) {
    if (lead >= 0xC2 && lead <= 0xDF) return 1;
    if (lead >= 0xE0 && lead <= 0xEF) return 2;
    if (lead >= 0xF0 && lead <= 0xF4) return 3;
    return 0;
}

// The second byte is where a sequence turns out too long for its character, a surrogate, or
// past U+10FFFF.
bool SecondByteFits(std::uint8_t lead, std::uint8_t second) {
    switch (lead) {
        case 0xE0:
            return second >= 0xA0;
        case 0xED:
            return second <= 0x9F;
        case 0xF0:
            return second >= 0x90;
        case 0xF4:
            return second <= 0x8F;
        default:
            return true;
    }
}

void AppendCodePoint(std::u16string& text, char32_t code) {
    if (code < 0x10000) {
        text += static_cast<char16_t>(code);
        return;
    }
    code -= 0x10000;
    text += static_cast<char16_t>(0xD800 + (code >> 10));
    text += static_cast<char16_t>(0xDC00 + (code & 0x3FF));
}

// Each ill-formed piece gives one U+FFFD. A piece is a byte that starts no character, or a
// start byte with the continuation bytes after it up to where the sequence breaks off. The
// byte after a start byte belongs to the piece whenever it is a continuation byte, even when
// it is the one that spoils the sequence: E0 80 80 is two pieces, as Windows decodes it.
// At the end of the text, a start byte with too few bytes after it ends the text.
std::u16string Utf16FromUtf8(std::string_view bytes) {
    std::u16string text;
    text.reserve(bytes.size());
    std::size_t next = 0;
    while (next < bytes.size()) {
        const std::uint8_t lead = ByteAt(bytes, next++);
        if (lead < 0x80) {
            text += static_cast<char16_t>(lead);
            continue;
        }
        const int count = ContinuationCount(lead);
        if (bytes.size() - next < static_cast<std::size_t>(count)) {
            // A character that would run past the end takes the rest of the text with it.
            text += kReplacement;
            break;
        }
        char32_t code = lead & (0x3Fu >> count);
        bool whole = count > 0;
        for (int taken = 0; whole && taken < count; ++taken) {
            if (!IsContinuation(ByteAt(bytes, next))) {
                whole = false;
                break;
            }
            const std::uint8_t byte = ByteAt(bytes, next++);
            code = (code << 6) | (byte & 0x3Fu);
            if (taken == 0) whole = SecondByteFits(lead, byte);
        }
        if (whole) {
            AppendCodePoint(text, code);
        } else {
            text += kReplacement;
        }
    }
    return text;
}

std::u16string Utf16FromUtf16Bytes(std::string_view bytes, bool big_endian) {
    std::u16string text;
    text.reserve(bytes.size() / 2);
    for (std::size_t i = 0; i + 1 < bytes.size(); i += 2) {
        const unsigned first = ByteAt(bytes, i);
        const unsigned second = ByteAt(bytes, i + 1);
        text += static_cast<char16_t>(big_endian ? first << 8 | second : second << 8 | first);
    }
    return text;
}

}  // namespace

std::u16string ProfileTextFromBytes(std::string_view bytes) {
    if (bytes.starts_with(kUtf8Mark)) return Utf16FromUtf8(bytes.substr(kUtf8Mark.size()));
    if (bytes.starts_with(kUtf16LittleEndianMark)) {
        return Utf16FromUtf16Bytes(bytes.substr(kUtf16LittleEndianMark.size()), false);
    }
    if (bytes.starts_with(kUtf16BigEndianMark)) {
        return Utf16FromUtf16Bytes(bytes.substr(kUtf16BigEndianMark.size()), true);
    }
    return platform::Utf16FromWindows1250(bytes);
}

}  // namespace holovar
