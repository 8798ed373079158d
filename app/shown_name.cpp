// Names quoted for the terminal in the shell's way.
#include "app/shown_name.h"

#include <cstddef>
#include <cstdint>

#include "platform/utf8.h"

namespace holovar {

namespace {

struct Piece {
    std::size_t length;
    bool escaped;
};

// The character at the start of `text`, whose bytes go out as they are or, for a control
// character, each as an escape; or the first byte alone as an escape when it starts no UTF-8
// character.
Piece PieceAt(std::string_view text) {
    char32_t code = 0;
    const std::size_t length = platform::Utf8CharacterAt(text, code);
    if (length == 0) return {1, true};
    return {length,
            code < 0x20 || (code >= 0x7F && code <= 0x9F) || code == 0x2028 || code == 0x2029};
}

// "\n", "\t" and the other C escapes that the shell's $'...' reads; else the byte in octal.
void AppendEscape(std::string& quoted, std::uint8_t byte) {
    quoted += '\\';
    constexpr std::string_view kLetters = "abtnvfr";  // 7 to 13
    if (byte >= 7 && byte <= 13) {
        quoted += kLetters[byte - 7];
        return;
    }
    quoted += static_cast<char>('0' + (byte >> 6));
    quoted += static_cast<char>('0' + ((byte >> 3) & 7));
    quoted += static_cast<char>('0' + (byte & 7));
}

}  // namespace

std::string QuotedText(std::string_view text) {
    std::string quoted = "'";
    bool escaping = false;  // inside a $'...' that the next plain character closes
    for (std::size_t at = 0; at < text.size();) {
        const Piece piece = PieceAt(text.substr(at));
        if (piece.escaped) {
            if (!escaping) quoted += "'$'";
            escaping = true;
            for (std::size_t end = at + piece.length; at < end; ++at) {
                AppendEscape(quoted, static_cast<std::uint8_t>(text[at]));
            }
            continue;
        }
        if (text[at] == '\'') {
            // Its first quote ends the quoting, or the $'...', that stands open.
            quoted += "'\\''";
        } else {
            if (escaping) quoted += "''";
            quoted.append(text.substr(at, piece.length));
        }
        escaping = false;
        at += piece.length;
    }
    quoted += '\'';
    return quoted;
}

std::string ShownName(std::string_view name) {
    for (std::size_t at = 0; at < name.size();) {
        const Piece piece = PieceAt(name.substr(at));
        if (piece.escaped) return QuotedText(name);
        at += piece.length;
    }
    return std::string(name);
}

}  // namespace holovar
