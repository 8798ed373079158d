// Hand-written INI files for the profile-string reader. Letters are written as themselves;
// bytes that matter as bytes are written in hexadecimal.
#include "tests/language/profile_fixtures.h"

#include "tests/support/cp1250.h"

namespace holovar {

namespace {

using namespace std::string_literals;
using std::nullopt;

std::string Quoted(char quote, const std::string& text) { return quote + text + quote; }

// Repeats a text rather than a char, because a letter such as č takes two bytes in UTF-8: 2047 of
// them make 4094 bytes.
std::string Repeated(std::string_view text, std::size_t count) {
    std::string repeated;
    for (std::size_t i = 0; i < count; ++i) repeated += text;
    return repeated;
}

// In the key names the number is the length of the text without quotes; p stands before plain
// values, q before quoted ones and u before one with an opening quote only. The lengths lie on
// both sides of the 2047 limit.
std::string LongLines() {
    std::string lines = "[L]\r\n";
    const auto add = [&lines](std::string_view key, const std::string& value) {
        lines += key;
        lines += '=';
        lines += value;
        lines += "\r\n";
    };
    add("p2046", LongText(2046));
    add("p2047", LongText(2047));
    add("p2048", LongText(2048));
    add("p5000", LongText(5000));
    add("q2046", Quoted('"', LongText(2046)));
    // With its quotes this value has 2049 bytes, yet all 2047 letters are expected back. The
    // quotes must therefore go before the cut: cutting first would lose the closing quote and
    // leave the opening one in the text.
    add("q2047", Quoted('\'', LongText(2047)));
    add("q2048", Quoted('"', LongText(2048)));
    add("q5000", Quoted('\'', LongText(5000)));
    // An unmatched quote stays and counts towards the limit, so of these 2048 bytes the quote and
    // 2046 letters remain.
    add("u2047", '"' + LongText(2047));
    return lines;
}

// Each entry is a rule in words, the file's bytes and the lookups with their answers, where
// nullopt means that no value is found and "" that an empty one is. Literals with NUL bytes need
// the s suffix, since a plain literal would end at the first NUL when made into a string. Bytes
// are given as the file holds them, but names and answers are in UTF-8.
std::vector<ProfileFixture> MakeFixtures() {
    // The NUL fixture fixes the order of the steps on a value. In D, the blank after the NUL is
    // dropped first and the text is then cut at the NUL, which leaves "abc " with its inner blank.
    // In Q, the cut comes before the quotes are taken off: "q" remains and gives q, whereas the
    // other order would leave a quote behind. Blanks inside quotes survive, as " padded " shows.
    // In the little-endian UTF-16 file, 58 01 is U+0158, Ř, and the NUL unit after it hides the x.
    return {
        {"names ignore the case of A to Z only",
         Cp1250(u"[Sec]\r\nKey=Value\r\n[ČESKY]\r\nK=cz\r\n[Řád]\r\nK=row\r\n"),
         {{"Sec", "Key", "Value"},
          {"sEC", "kEY", "Value"},
          {"Česky", "k", "cz"},
          {"ČESKY", "K", "cz"},
          {"česky", "K", nullopt},
          {"čESKY", "K", nullopt},
          {"ŘáD", "K", "row"},
          {"řád", "K", nullopt},
          {"ŘÁd", "K", nullopt}}},
        {"blanks around names and values are dropped",
         "  [ Spaced ]  \n \t Key \t = \v value with  inner  blanks \f\x1A\n"
         "Nbsp=\xA0x\xA0\n"
         "\x1AZ\x1A=\x1Az\x1A\n",
         {{"Spaced", "Key", "value with  inner  blanks"},
          {" Spaced\t", " Key ", "value with  inner  blanks"},
          {"Spaced", "Nbsp", "\u00A0x\u00A0"},
          {"Spaced", "Z", "z"}}},
        {"an empty value is an empty text",
         "[S]\nEmpty=\nBlank=   \nQuotes=\"\"\n",
         {{"S", "Empty", ""}, {"S", "Blank", ""}, {"S", "Quotes", ""}}},
        {"a line without equals sign is a key without value",
         "[S]\nLonely\nLonely=later\nOther=1\n[Header\n",
         {{"S", "Lonely", nullopt}, {"S", "Other", "1"}, {"S", "[Header", nullopt}}},
        {"comment lines are keys whose names start with the comment sign",
         "[S]\n; Key=commented\n;Key=also\n#Key=hash\nKey=real\n",
         {{"S", "Key", "real"},
          {"S", "; Key", "commented"},
          {"S", ";Key", "also"},
          {"S", "#Key", "hash"}}},
        {"only the first section of a name is read",
         "[S]\nA=first\n[Other]\nC=c\n[s]\nA=second\nB=only in the second\n",
         {{"S", "A", "first"}, {"S", "B", nullopt}, {"Other", "C", "c"}}},
        {"the first line of a key decides",
         "[S]\nK=first\nk=second\n",
         {{"S", "K", "first"}, {"S", "k", "first"}}},
        {"keys before the first section belong to the empty name",
         "K=before\n[]\nL=in brackets\n[S]\nK=s\n=no name\n",
         {{"", "K", "before"},
          {" ", "K", "before"},
          {"", "L", nullopt},
          {"S", "K", "s"},
          {"S", "", "no name"}}},
        {"a section's name runs to the line's last closing bracket",
         "[A] trailing text\nk=a\n[B]c]\nk=b\n[Unclosed=u\n[F=G]\nk=f\n",
         {{"A", "k", "a"},
          {"B]c", "k", "b"},
          {"B", "k", nullopt},
          {"B]c", "[Unclosed", "u"},
          {"Unclosed", "k", nullopt},
          {"F=G", "k", "f"}}},
        {"CR LF, LF and a lone CR each end a line",
         "[LF]\nA=1\n[CRLF]\r\nA=2\r\n[CR]\rA=3\rB=4\r[Mixed]\rA=5\nB=6\r\nC=7\n\rD=8",
         {{"LF", "A", "1"},
          {"CRLF", "A", "2"},
          {"CR", "A", "3"},
          {"CR", "B", "4"},
          {"Mixed", "A", "5"},
          {"Mixed", "B", "6"},
          {"Mixed", "C", "7"},
          {"Mixed", "D", "8"}}},
        {"the last line needs no line end", "[S]\r\nK=last", {{"S", "K", "last"}}},
        {"one pair of enclosing quotes of one kind is dropped",
         "[Q]\nd=\"double\"\ns='single'\nm=\"mixed'\nu=\"unmatched\nonly=\"\ne=''\n"
         "inner=\" padded \"\nouter=  \"x\"  \ntwice=\"\"x\"\"\nmiddle=a\"b\"c\nend=abc\"\n",
         {{"Q", "d", "double"},
          {"Q", "s", "single"},
          {"Q", "m", "\"mixed'"},
          {"Q", "u", "\"unmatched"},
          {"Q", "only", "\""},
          {"Q", "e", ""},
          {"Q", "inner", " padded "},
          {"Q", "outer", "x"},
          {"Q", "twice", "\"x\""},
          {"Q", "middle", "a\"b\"c"},
          {"Q", "end", "abc\""}}},
        {"a NUL byte ends a name or a value but not a line",
         "[N]\nA=x\0y\nB\0C=2\nD=abc \0 \nQ=\"q\"\0\"\n[S\0T]\nE=5\n"s,
         {{"N", "A", "x"}, {"N", "B", "2"}, {"N", "D", "abc "}, {"N", "Q", "q"}, {"S", "E", "5"}}},
        {"values are cut to 2047 characters of the file",
         LongLines(),
         {{"L", "p2046", LongText(2046)},
          {"L", "p2047", LongText(2047)},
          {"L", "p2048", LongText(2047)},
          {"L", "p5000", LongText(2047)},
          {"L", "q2046", LongText(2046)},
          {"L", "q2047", LongText(2047)},
          {"L", "q2048", LongText(2047)},
          {"L", "q5000", LongText(2047)},
          {"L", "u2047", '"' + LongText(2046)}}},
        {"the cut counts the file's bytes, not those of the UTF-8 text",
         "[L]\nK=" + std::string(2048, '\xE8') + "\n",
         {{"L", "K", Repeated("č", 2047)}}},
        {"every byte but the line ends, blanks and NUL is kept as its letter",
         "[\x8A\x9A\xFF]\nK\x80=\x81\x83\x88\x90\x98\x7F\x01\xA0\xFF\xC8\n",
         {{"Šš˙", "K€", "\u0081\u0083\u0088\u0090\u0098\x7F\x01\u00A0˙Č"}, {"šš˙", "K€", nullopt}}},
        // The UTF-8 files are written in this source file's own UTF-8.
        {"a UTF-8 byte-order mark makes the file UTF-8",
         "\xEF\xBB\xBF[Česky]\nK=Řešení\n"
         "Bad=a\xC8z\xE0\x80\x80z\xF0\x9F\x98\x80z\xED\xA0\x80z\xE2\x82\n",
         {{"Česky", "K", "Řešení"},
          {"Česky", "Bad", "a\uFFFDz\uFFFD\uFFFDz😀z\uFFFD\uFFFDz\uFFFD"}}},
        {"a letter that Windows-1250 lacks is kept, in names too",
         "\xEF\xBB\xBF[Русский]\nK=Àxø\n",
         {{"Русский", "K", "Àxø"}, {"РУССКИЙ", "K", nullopt}}},
        {"a UTF-16 byte-order mark makes the file UTF-16",
         "\xFF\xFE[\0\x0C\x01s\0]\0\r\0\n\0K\0=\0\x58\x01\0\0x\0"s,
         {{"Čs", "K", "Ř"}}},
        {"big-endian UTF-16 too",
         "\xFE\xFF\0[\x01\x0C\0s\0]\0\n\0K\0=\x01\x58"s,
         {{"Čs", "K", "Ř"}}},
        {"an unpaired surrogate of a UTF-16 file becomes U+FFFD",
         "\xFF\xFE[\0S\0]\0\n\0K\0=\0\x3D\xD8z\0"s,
         {{"S", "K", "\uFFFDz"}}},
        {"only a whole byte-order mark counts",
         "\xEF\xBB[S]\nK=v\n",
         {{"S", "K", nullopt}, {"", "K", "v"}}},
        {"an empty file has no sections", "", {{"", "K", nullopt}, {"S", "K", nullopt}}},
    };
}

}  // namespace

// The letter at index i depends on i alone, so a shorter text is the beginning of any longer one.
// That is why LongText(2047) is the answer for values of 2048 and 5000 letters. It ends in s, as
// 2046 % 26 is 18, and one letter more would end in t. A size of 0 gives an empty text.
std::string LongText(std::size_t size) {
    std::string text(size, ' ');
    for (std::size_t i = 0; i < size; ++i) text[i] = static_cast<char>('a' + i % 26);
    return text;
}

// The list is built on the first call and kept until the program ends, so the reference stays
// valid and later calls share the same fixtures instead of making the long texts again.
const std::vector<ProfileFixture>& ProfileFixtures() {
    static const std::vector<ProfileFixture> fixtures = MakeFixtures();
    return fixtures;
}

}  // namespace holovar
