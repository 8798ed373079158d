// File names as holovar-cli shows them: ordinary names as they are, those that would speak to
// the terminal in the shell's quoting, byte for byte as GNU ls shows them.
#include "app/shown_name.h"

#include <gtest/gtest.h>

#include <string_view>

namespace holovar {
namespace {

struct ShownCase {
    std::string_view name;
    std::string_view shown;  // what `ls --quoting-style=shell-escape` (GNU coreutils 9.1) gives
};

const ShownCase kShownCases[] = {
    // As they are: any script, blanks and the shell's own characters too (where ls quotes).
    {"dopis.txt", "dopis.txt"},
    {"moje dopisy/dopis 1.txt", "moje dopisy/dopis 1.txt"},
    {"\xD0\x94\xD0\xBC\xD0\xB8\xD1\x82\xD1\x80\xD0\xB8\xD0\xB9.txt",
     "\xD0\x94\xD0\xBC\xD0\xB8\xD1\x82\xD1\x80\xD0\xB8\xD0\xB9.txt"},
    {"Z\xCC\x8Clut\xCC\x8Cou\xCC\x8A.txt", "Z\xCC\x8Clut\xCC\x8Cou\xCC\x8A.txt"},
    {"brouk \xF0\x9F\x90\x9E", "brouk \xF0\x9F\x90\x9E"},
    {"it's $HOME \"quoted\"", "it's $HOME \"quoted\""},
    // A window's title set by an escape sequence, a line split, a tab.
    {"a\x1B]0;x\x07"
     "b",
     "'a'$'\\033'']0;x'$'\\a''b'"},
    {"new\nline", "'new'$'\\n''line'"},
    {"tab\there", "'tab'$'\\t''here'"},
    {"\x1Bstart", "''$'\\033''start'"},
    {"end\x1B", "'end'$'\\033'"},
    {"only\x01", "'only'$'\\001'"},
    {"del\x7F", "'del'$'\\177'"},
    {"a\\b\t", "'a\\b'$'\\t'"},
    {"a\x1B\"", "'a'$'\\033''\"'"},
    {"sp ace\n", "'sp ace'$'\\n'"},
    // C1 controls and the line separator, written in UTF-8.
    {"c1\xC2\x9Bx", "'c1'$'\\302\\233''x'"},
    {"a\xE2\x80\xA8"
     "b",
     "'a'$'\\342\\200\\250''b'"},
    // Bytes that are not UTF-8: an old Windows-1250 name, an overlong form, past U+10FFFF, and
    // an unpaired surrogate of a Windows name in WTF-8.
    {"\x9Elu\x9Dou\xE8k\xFD", "''$'\\236''lu'$'\\235''ou'$'\\350''k'$'\\375'"},
    {"a\xC0\xAF"
     "b",
     "'a'$'\\300\\257''b'"},
    {"a\xF4\x90\x80\x80"
     "b",
     "'a'$'\\364\\220\\200\\200''b'"},
    {"zlomek \xED\xB0\x81", "'zlomek '$'\\355\\260\\201'"},
    // Single quotes, after an escape and before one.
    {"ab\x1B'", "'ab'$'\\033'\\'''"},
    {"q'\x1B'", "'q'\\'''$'\\033'\\'''"},
    {"x\ty's", "'x'$'\\t''y'\\''s'"},
};

TEST(ShownName, ShowsNamesAsTheyAreOrQuotedAsGnuLsDoes) {
    for (const ShownCase& row : kShownCases) {
        EXPECT_EQ(ShownName(row.name), row.shown) << row.shown;
    }
}

TEST(QuotedText, AlwaysQuotesAsCpDoes) {
    EXPECT_EQ(QuotedText("latin3"), "'latin3'");
    EXPECT_EQ(QuotedText("--frob nicate"), "'--frob nicate'");
    EXPECT_EQ(QuotedText(""), "''");
    EXPECT_EQ(QuotedText("x'y"), "'x'\\''y'");
    EXPECT_EQ(QuotedText("--x\x1B[2J"), "'--x'$'\\033''[2J'");
}

}  // namespace
}  // namespace holovar
