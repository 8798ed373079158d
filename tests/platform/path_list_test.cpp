// Lists of quoted paths, read as the path box reads them and written as it writes them.
#include "platform/path_list.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace holovar::platform {
namespace {

// Checks that the reader and the writer of path lists agree on one text form. A table of texts
// goes through PathsInList and is compared as whole vectors, so order and count matter too. The
// second test fixes the exact output of PathListText, then feeds it back to PathsInList.
struct ListCase {
    const char* what;
    std::string text;
    // Holds at least one path in every row: even an empty text is read as one empty path.
    std::vector<std::string> paths;
};

// One breach of the list form makes the whole text a single path, which still loses an enclosing
// pair of quotes: "a.txt""b.txt" becomes a.txt""b.txt, while "a.txt" b.txt, not ending in a quote,
// stays as it is.
TEST(PathList, ReadsQuotedPathsSeparatedByBlanksAndElseTheWholeTextAsOnePath) {
    const ListCase cases[] = {
        {"one path", R"(C:\texty\dopis.txt)", {R"(C:\texty\dopis.txt)"}},
        {"one path with blanks", R"(C:\moje texty\dopis 1.txt)", {R"(C:\moje texty\dopis 1.txt)"}},
        {"one path in quotes", R"("C:\moje texty\dopis.txt")", {R"(C:\moje texty\dopis.txt)"}},
        {"three paths",
         R"("C:\a\dopis.txt" "C:\a\faktura 2.txt" "D:\kniha.txt")",
         {R"(C:\a\dopis.txt)", R"(C:\a\faktura 2.txt)", R"(D:\kniha.txt)"}},
        {"names as the file dialog writes them",
         R"("dopis.txt" "kniha.txt")",
         {"dopis.txt", "kniha.txt"}},
        {"blanks around and between", "  \"a.txt\"   \"b.txt\"  ", {"a.txt", "b.txt"}},
        {"lines pasted from Explorer's Copy as path",
         "\"C:\\a.txt\"\r\n\"C:\\b.txt\"\r\n",
         {R"(C:\a.txt)", R"(C:\b.txt)"}},
        {"letters beyond Windows-1250",
         "\"Дмитрий.txt\" \"žluťoučký 😀.txt\"",
         {"Дмитрий.txt", "žluťoučký 😀.txt"}},
        {"empty quotes, a path that names nothing", R"("")", {""}},
        {"empty", "", {""}},
        {"only blanks", "   ", {"   "}},
        {"a quote left open", R"("C:\a.txt" "C:\b.txt)", {R"("C:\a.txt" "C:\b.txt)"}},
        {"two paths with no blank between", R"("a.txt""b.txt")", {R"(a.txt""b.txt)"}},
        {"a name outside the quotes", R"("a.txt" b.txt)", {R"("a.txt" b.txt)"}},
        {"a path, then quoted ones", R"(a.txt "b.txt")", {R"(a.txt "b.txt")"}},
    };
    for (const ListCase& row : cases) {
        EXPECT_EQ(PathsInList(row.text), row.paths) << row.what;
    }
}

TEST(PathList, WritesOnePathAsItIsAndSeveralQuotedSoThatTheyReadBack) {
    // No round trip here: the empty text would read back as one empty path.
    EXPECT_EQ(PathListText({}), "");
    EXPECT_EQ(PathListText({R"(C:\moje texty\dopis.txt)"}), R"(C:\moje texty\dopis.txt)");
    const std::vector<std::string> several = {R"(C:\a\dopis.txt)", R"(C:\moje texty\kniha.txt)",
                                              "D:\\Дмитрий 😀.txt"};
    EXPECT_EQ(PathListText(several),
              R"("C:\a\dopis.txt" "C:\moje texty\kniha.txt" "D:\Дмитрий 😀.txt")");
    // The lone path is written without quotes despite its blank, so it comes back only by the
    // whole-text rule.
    for (const std::vector<std::string>& paths :
         {several, std::vector<std::string>{R"(C:\moje texty\dopis.txt)"}}) {
        EXPECT_EQ(PathsInList(PathListText(paths)), paths) << PathListText(paths);
    }
}

}  // namespace
}  // namespace holovar::platform
