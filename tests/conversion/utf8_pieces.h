// The pieces of UTF-8 that the tests of the UTF-8 loop's versions put at every place of the
// vectors' blocks, here and in the emulated processor: letters, marks, sequences of marks and
// what only looks like them, each with what it becomes after a plain letter in a set's copy.
#pragma once

#include <string_view>

namespace holovar::test_support {

// The copy of a piece in a set that holds every one of `letters`.
struct PieceChange {
    std::u16string_view letters;
    std::string_view copy;
};

// Written out by hand: in a set's copy a piece becomes the copy of its first change whose letters
// the set holds, and stays as it is in a set that holds none of them.
struct Utf8Piece {
    std::string_view input;
    PieceChange first = {};
    PieceChange second = {};
    PieceChange third = {};
};

inline constexpr Utf8Piece kUtf8Pieces[] = {
    {"\xC3\x81", {u"Á", "A"}},
    {"\xC3\xBD", {u"ý", "y"}},
    {"\xC4\x8D", {u"č", "c"}},
    {"\xC4\x9A", {u"Ě", "E"}},
    {"\xC5\x88", {u"ň", "n"}},
    {"\xC5\xAE", {u"Ů", "U"}},
    {"\xC5\xBE", {u"ž", "z"}},
    {"\xC3\xA1\xC4\x8D",
     {u"áč", "ac"},
     {u"á", "a\xC4\x8D"},
     {u"č",
      "\xC3\xA1"
      "c"}},
    {"\xC4\x8D\xC4\x8D\xC4\x8D", {u"č", "ccc"}},
    {"e\xCC\x8C", {u"ě", "e"}},                  // e and a caron
    {"u\xCC\x8A", {u"ů", "u"}},                  // u and a ring
    {"E\xCC\x81", {u"É", "E"}},                  // E and an acute
    {"e\xCC\x8C\xCC\x81", {u"ě", "e\xCC\x81"}},  // e, a caron that goes, an acute
    {"\xC4\x8D\xCC\x8C", {u"č", "c\xCC\x8C"}},   // č and a caron, which stays
    {"x\xCC\x81"},                               // x and an acute: no letter
    {"o\xCC\x8A"},                               // o and a ring: no letter
    {"\xC3\x80"},                                // À
    {"\xC5\xBF"},                                // ſ
    {"\xC4\xC4\x8D",
     {u"č",
      "\xC4"
      "c"}},  // a lead alone, then č
    {"\xCC\xC3\x81",
     {u"Á",
      "\xCC"
      "A"}},   // a mark's lead alone, then Á
    {"\xC3"},  // leads alone
    {"\xC5"},
    {"\xCC"},
    {"\xE2\x82\xAC"},      // €
    {"\xF0\x9F\x98\x80"},  // 😀
    {"\xE1\xB7"},          // a cut sequence
    {"\x81\x8D"},          // continuations alone
    {"\xCC\x8C\xCC\x8C"},  // two carons after a, which no set takes
    {"\xC5\x81", {u"Ł", "L"}},
    {"\xC4\x91", {u"đ", "d"}},
    {"\xC4\xBE", {u"ľ", "l"}},
    {"\xC5\x91", {u"ő", "o"}},
    {"\xC5\xBC", {u"ż", "z"}},
    {"\xC3\xA4", {u"ä", "a"}},
    {"\xC3\x9F"},                                // ß
    {"L\xCC\x8C", {u"Ľ", "L"}},                  // L and a caron
    {"a\xCC\xA8", {u"ą", "a"}},                  // a and an ogonek
    {"S\xCC\xA7", {u"Ş", "S"}},                  // S and a cedilla
    {"o\xCC\x8B", {u"ő", "o"}},                  // o and a double acute
    {"z\xCC\x87\xCC\x8C", {u"ż", "z\xCC\x8C"}},  // z, a dot above, a caron
    // Letters of every row of the lookups by lead and continuation, and characters of those
    // rows that are none.
    {"\xC3\x82", {u"Â", "A"}},
    {"\xC3\xA7", {u"ç", "c"}},
    {"\xC3\x8B", {u"Ë", "E"}},
    {"\xC3\xAE", {u"î", "i"}},
    {"\xC3\x94", {u"Ô", "O"}},
    {"\xC3\xB6", {u"ö", "o"}},
    {"\xC3\x9C", {u"Ü", "U"}},
    {"\xC3\x83"},  // Ã
    {"\xC4\x82", {u"Ă", "A"}},
    {"\xC4\x85", {u"ą", "a"}},
    {"\xC4\x87", {u"ć", "c"}},
    {"\xC4\x89"},  // ĉ
    {"\xC4\x98", {u"Ę", "E"}},
    {"\xC4\xA0"},  // Ġ
    {"\xC4\xB9", {u"Ĺ", "L"}},
    {"\xC5\x84", {u"ń", "n"}},
    {"\xC5\x8A"},  // Ŋ
    {"\xC5\x94", {u"Ŕ", "R"}},
    {"\xC5\x9B", {u"ś", "s"}},
    {"\xC5\x9E", {u"Ş", "S"}},
    {"\xC5\xA3", {u"ţ", "t"}},
    {"\xC5\xA6"},  // Ŧ
    {"\xC5\xB0\xC5\xB1", {u"Űű", "Uu"}, {u"Ű", "U\xC5\xB1"}, {u"ű", "\xC5\xB0u"}},
    {"\xC5\xB2"},  // Ų
    {"\xC5\xB9\xC5\xBA", {u"Źź", "Zz"}, {u"Ź", "Z\xC5\xBA"}, {u"ź", "\xC5\xB9z"}},
};

// Sequences of combining marks after a letter: the one mark that canonical composition joins
// to the letter to make a letter of the set goes, unless a mark between them has a class as
// high as its own, or a starter stands between them; every other mark stays.
inline constexpr Utf8Piece kUtf8MarkSequences[] = {
    {"c\xCC\x8C\xCC\x8C", {u"č", "c\xCC\x8C"}},                  // two carons: one goes
    {"u\xCC\x8A\xCC\x8A", {u"ů", "u\xCC\x8A"}},                  // two rings
    {"y\xCC\x81\xCC\x81\xCC\x81", {u"ý", "y\xCC\x81\xCC\x81"}},  // three acutes
    {"e\xCC\xA3\xCC\x81", {u"é", "e\xCC\xA3"}},                  // a dot below (220), an acute
    {"e\xCC\x81\xCC\xA3", {u"é", "e\xCC\xA3"}},                  // an acute, a dot below
    {"E\xCC\xA3\xCC\x8C", {u"Ě", "E\xCC\xA3"}},                  // a capital's
    {"e\xCC\xA3\xCC\xA3\xCC\x8C", {u"ě", "e\xCC\xA3\xCC\xA3"}},
    // A cedilla (202) and a caron (230): the cedilla makes ç, and else the caron č.
    {"c\xCC\xA7\xCC\x8C", {u"ç", "c\xCC\x8C"}, {u"č", "c\xCC\xA7"}},
    {"c\xCC\x8C\xCC\xA7", {u"č", "c\xCC\xA7"}},
    {"a\xCC\xA8\xCC\x81", {u"ą", "a\xCC\x81"}, {u"á", "a\xCC\xA8"}},  // an ogonek, an acute
    {"s\xCC\x81\xCC\x8C", {u"ś", "s\xCC\x8C"}},                       // the acute blocks the caron
    {"L\xCC\x8C\xCC\xA8", {u"Ľ", "L\xCC\xA8"}},
    {"e\xCC\xB5\xCC\x8C", {u"ě", "e\xCC\xB5"}},                  // an overlay (1) between
    {"e\xCC\x95\xCC\x81"},                                       // a comma (232)
    {"e\xCD\x85\xCC\x81"},                                       // an iota (240)
    {"e\xCD\x8F\xCC\x8C"},                                       // a joiner (0)
    {"e\xD6\x91\xCC\x81", {u"é", "e\xD6\x91"}},                  // a Hebrew accent (220)
    {"e\xE1\xB7\x8A\xCC\x8C", {u"ě", "e\xE1\xB7\x8A"}},          // U+1DCA (220)
    {"e\xE2\x83\x97\xCC\x8C"},                                   // U+20D7 (230)
    {"e\xF0\x9D\x85\xA7\xCC\x8C", {u"ě", "e\xF0\x9D\x85\xA7"}},  // U+1D167 (1)
    {"e\xE2\x82\xAC\xCC\x81"},                                   // €
    {"e\xE2\x83\xCC\x81"},                                       // a cut sequence
    {"e\xE1\xB7\xCC\x8C"},
    {"e\xED\xA0\x80\xCC\x8C"},                  // a surrogate
    {"\xC3\xA9\xCC\x81", {u"é", "e\xCC\x81"}},  // é and an acute, which stays
    {"\xC3\xA4\xCC\x88", {u"ä", "a\xCC\x88"}},  // ä and a diaeresis
    {"x\xCC\xA3\xCC\x81"},                      // no letter at all
};

}  // namespace holovar::test_support
