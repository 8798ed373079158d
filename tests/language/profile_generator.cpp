// INI files made at random from a seed. The names come from small pools, so that sections and
// keys repeat, differ in case and collide with comments; the values mix everything the
// reader treats apart.
#include "tests/language/profile_generator.h"

#include <array>
#include <random>
#include <string_view>

#include "codepage/windows1250.h"
#include "tests/support/cp1250.h"

namespace holovar {

namespace {

// Names as letters; Pick turns them into Windows-1250.
constexpr std::array<std::u16string_view, 13> kSectionNames = {
    u"Language", u"English", u"Česky", u"ČESKY", u"česky", u"S", u"s",
    u"Řád",      u"řád",     u"a b",   u"x]y",   u"F=G",   u"",
};
constexpr std::array<std::u16string_view, 14> kKeyNames = {
    u"Current", u"current", u"Label1", u"LABEL1", u"K", u"k",  u"Č",
    u"č",       u"a b",     u";c",     u"#c",     u"",  u"[k", u"Šš",
};
// The blanks of the reader, and a no-break space, which is none.
constexpr std::array<std::string_view, 6> kBlanks = {" ", "\t", "\v", "\f", "\x1A", "\xA0"};
constexpr std::array<std::string_view, 5> kLineEnds = {"\r\n", "\n", "\r", "\n\r", "\r\r\n"};
constexpr std::array<std::size_t, 8> kLongSizes = {100, 2045, 2046, 2047, 2048, 2049, 5000, 0};
// Ill-formed UTF-8, each piece followed by a character of its own so that none joins the next.
constexpr std::array<std::string_view, 12> kBrokenUtf8 = {
    "\x80",
    "\xBF",
    "\xC0\xAF",
    "\xE0\x80\x80",
    "\xED\xA0\x80",
    "\xF4\x90\x80\x80",
    "\xF0\x9F\x98\x80",
    "\xC8x",
    "\xE2\x82x",
    "\xF0\x9F\x98x",
    "\xF5",
    "\xFF",
};

class Generator {
  public:
    explicit Generator(std::uint32_t seed) : random_(seed) {}

    GeneratedProfile Profile() {
        GeneratedProfile profile;
        const std::uint32_t line_end_style = Below(4);
        const std::uint32_t line_count = Below(30);
        std::string text;
        for (std::uint32_t line = 0; line < line_count; ++line) {
            text += Line();
            if (line + 1 < line_count || Chance(70)) {
                text += line_end_style < 3 ? kLineEnds[line_end_style] : Pick(kLineEnds);
            }
        }
        profile.bytes = Encoded(text);
        // Each key where it was written, then as someone might ask for it, in another case and
        // with blanks; and names from the pools, which may be anywhere or nowhere.
        for (const GeneratedLookup& written : written_) {
            profile.lookups.push_back(written);
            profile.lookups.push_back({Variant(written.section), Variant(written.key)});
        }
        for (int i = 0; i < 8; ++i) {
            profile.lookups.push_back({Pick(kSectionNames), Pick(kKeyNames)});
        }
        profile.lookups.push_back({"Nowhere", Pick(kKeyNames)});
        for (GeneratedLookup& lookup : profile.lookups) {
            lookup = {Utf8FromCp1250(lookup.section), Utf8FromCp1250(lookup.key)};
        }
        return profile;
    }

  private:
    std::uint32_t Below(std::uint32_t bound) { return random_() % bound; }
    bool Chance(std::uint32_t percent) { return Below(100) < percent; }
    template <class T, std::size_t N>
    T Pick(const std::array<T, N>& items) {
        return items[Below(N)];
    }
    template <std::size_t N>
    std::string Pick(const std::array<std::u16string_view, N>& names) {
        return Windows1250FromUtf16(names[Below(N)]);
    }
    char AnyByte() { return static_cast<char>(Below(256)); }

    std::string Blanks() {
        std::string blanks;
        if (Chance(50)) return blanks;
        for (std::uint32_t i = Below(3) + 1; i > 0; --i) blanks += Pick(kBlanks);
        return blanks;
    }

    // One line of any kind; the keys it holds are remembered with the section they are in.
    std::string Line() {
        const std::uint32_t kind = Below(100);
        const std::string section = Pick(kSectionNames);
        const std::string key = Pick(kKeyNames);
        if (kind < 20) {
            const std::array<std::string_view, 4> endings = {"", " ;note", "]", "x"};
            section_ = section;
            return Blanks() + '[' + Blanks() + section + Blanks() + ']' +
                   std::string(Pick(endings)) + Blanks();
        }
        if (kind < 25) {
            Remember('[' + section);
            return '[' + section + (Chance(50) ? '=' + Value() : "");
        }
        if (kind < 70) {
            Remember(key);
            return Blanks() + key + Blanks() + '=' + Blanks() + Value() + Blanks();
        }
        if (kind < 78) {
            Remember(key);
            return Blanks() + key + Blanks();
        }
        if (kind < 85) {
            const std::string comment = (Chance(50) ? ';' : '#') + Blanks() + key;
            Remember(comment);
            return comment + '=' + Value();
        }
        if (kind < 90) return Blanks();
        if (kind < 95) return Junk();
        Remember(key);
        return key + '=' + LongValue();
    }

    void Remember(const std::string& key) { written_.push_back({section_, key}); }

    // A name in other cases of A to Z, with blanks around.
    std::string Variant(std::string name) {
        for (char& c : name) {
            if (((c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z')) && Chance(50)) {
                c = static_cast<char>(c ^ 0x20);
            }
        }
        return Blanks() + name + Blanks();
    }

    std::string Junk() {
        std::string junk;
        for (std::uint32_t i = Below(20) + 1; i > 0; --i) {
            const char byte = AnyByte();
            if (byte != '\r' && byte != '\n') junk += byte;
        }
        return junk;
    }

    std::string Value() {
        if (Chance(10)) return "";
        if (Chance(10)) return LongValue();
        std::string value;
        for (std::uint32_t piece = Below(5) + 1; piece > 0; --piece) {
            switch (Below(10)) {
                case 0:
                    value += Blanks();
                    break;
                case 1:
                    value += Chance(50) ? '"' : '\'';
                    break;
                case 2:
                    value += '=';
                    break;
                case 3:
                    value += ';';
                    break;
                case 4:
                    value += static_cast<char>(0x80 + Below(128));
                    break;
                case 5:
                    value += Chance(20) ? '\0' : '\x1A';
                    break;
                case 6:
                    value += "[x]";
                    break;
                default:
                    value += std::string(Below(8) + 1, static_cast<char>('a' + Below(26)));
                    break;
            }
        }
        return value;
    }

    // A long text between optional quotes. Its letters are no blanks, quotes or NULs, so the
    // quotes alone decide its length: a quoted text of exactly 2047 bytes is left out, as the
    // platform's reader is known to keep one byte less of it (a fixture covers that).
    std::string LongValue() {
        std::size_t size = Pick(kLongSizes);
        if (size == 0) size = Below(4000) + 1;
        const std::uint32_t quoting = Below(4);  // none, a pair, opening only, closing only
        const char quote = Chance(50) ? '"' : '\'';
        if (quoting == 1 && size == 2047) ++size;
        std::string text;
        for (std::size_t i = 0; i < size; ++i) {
            text += Chance(90) ? static_cast<char>('a' + Below(26))
                               : static_cast<char>(0x80 + Below(128));
        }
        if (quoting == 1 || quoting == 2) text.insert(text.begin(), quote);
        if (quoting == 1 || quoting == 3) text += quote;
        return text;
    }

    // The Windows-1250 text as the file holds it: mostly as it is, else after half a UTF-8
    // mark, or in UTF-8 with ill-formed pieces, or in UTF-16 of either byte order.
    std::string Encoded(const std::string& text) {
        const std::uint32_t encoding = Below(100);
        if (encoding < 75) return text;
        if (encoding < 80) return "\xEF\xBB" + text;
        if (encoding < 90) {
            std::string bytes = "\xEF\xBB\xBF";
            for (const char c : text) {
                if (Chance(3)) bytes += Pick(kBrokenUtf8);
                bytes += Utf8FromCp1250(std::string_view(&c, 1));
            }
            return bytes;
        }
        const bool big_endian = encoding >= 95;
        std::string bytes = big_endian ? "\xFE\xFF" : "\xFF\xFE";
        std::u16string units = Utf16FromWindows1250(text);
        if (!units.empty() && Chance(50))
            units.insert(Below(static_cast<std::uint32_t>(units.size())), 1,
                         Chance(50) ? u'\uFFFD' : u'\xD800');
        for (const char16_t unit : units) {
            const char high = static_cast<char>(unit >> 8);
            const char low = static_cast<char>(unit & 0xFF);
            bytes += big_endian ? high : low;
            bytes += big_endian ? low : high;
        }
        return bytes;
    }

    std::mt19937 random_;
    std::string section_;  // the section of the lines that follow; "" before the first header
    std::vector<GeneratedLookup> written_;
};

}  // namespace

GeneratedProfile GenerateProfile(std::uint32_t seed) { return Generator(seed).Profile(); }

}  // namespace holovar
