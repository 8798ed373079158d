// The question before a copy replaces a file that is there: its looks and words, Yes and No
// with one file and with several, and its list of the copies or their count.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "platform/win32.h"
#include "tests/support/cp1250.h"
#include "tests/windows/main_window_fixture.h"

namespace holovar {
namespace {

// Another document, which happens to have the copy's name.
const std::string kOtherDocument = Cp1250(u"Faktura č. 2, jiný dokument\r\n");

// A test that starts the program again makes another main window beside the one before, as a
// second start of the program would.
class ReplaceQuestionTest : public MainWindowTest {
  protected:
    // Clicks the convert button; the question that comes first is read and answered `answer`.
    SeenBox ConvertAnswering(const TForm1& form, int answer) {
        // Filled in by the callback below while the question is open. SendMessageW returns only
        // once the click has been handled, so `seen` is complete, and still alive, when it is
        // read. If no box comes, it keeps its zero values and the check on `question` fails.
        SeenBox seen{};
        // The box answered here is not counted in watcher_.Boxes(), so the tests find there only
        // the messages that come after the question.
        watcher_.ThenAnswer([&](HWND box) {
            seen = ReadBox(box);
            PressButton(box, answer);
        });
        ::SendMessageW(form.HolovarBut.Handle(), BM_CLICK, 0, 0);
        // If another box came instead, such as a message, its text is printed and tells which.
        EXPECT_TRUE(seen.question) << "no question came: " << seen.text;
        return seen;
    }

    // A letter, `name` and ".txt", with another document at its copy's name; its path.
    std::string WriteBesideAnotherDocument(const std::string& name) {
        // The copy's name has a "2" before the extension: for "leden\faktura" the other document
        // is leden\faktura2.txt and the letter is leden\faktura.txt.
        WriteFile(name + "2.txt", kOtherDocument);
        return WriteFile(name + ".txt", kCzechLine);
    }
};

struct OneFileAnswer {
    const char* what;
    int answer;
    bool replaced;
};

TEST_F(ReplaceQuestionTest, AFileAtTheCopysNameIsReplacedOnlyAfterYes) {
    const OneFileAnswer answers[] = {{"Yes", IDYES, true}, {"No", IDNO, false}};
    for (const OneFileAnswer& answer : answers) {
        SCOPED_TRACE(answer.what);
        // Both files are written anew in each round, because the Yes round leaves a converted copy
        // where the No round needs the other document.
        const std::string input = WriteFile("faktura.txt", Repeated(kCzechLine, 1000));
        const std::string copy = WriteFile("faktura2.txt", kOtherDocument);
        // Taken when both files are there, so the later comparison shows that the run neither left
        // an extra file behind nor removed one.
        const std::set<std::string> names_before = FolderNames();
        TForm1& form = StartProgram();
        form.Edit1.SetText(input);
        // Drops what the start of the window logged, so that the log holds only what the
        // conversion does.
        log_.clear();
        // The watcher lives through both rounds, so the boxes are counted from here: the Yes round
        // goes from 0 to 1, and the No round starts at 1 and must stay there.
        const std::size_t boxes_before = watcher_.Boxes().size();
        const SeenBox question = ConvertAnswering(form, answer.answer);

        EXPECT_EQ(question.caption, "Holovar");
        EXPECT_EQ(question.text, "faktura2.txt already exists. Replace it?");
        // With a null instance LoadIconW gives the system's shared icon, so the same icon has the
        // same handle and the two can be compared directly.
        EXPECT_EQ(question.icon, ::LoadIconW(nullptr, IDI_QUESTION));
        EXPECT_EQ(question.owner, form.Handle());
        EXPECT_EQ(ReadFile(input), Repeated(kCzechLine, 1000));
        EXPECT_EQ(FolderNames(), names_before);
        if (answer.replaced) {
            // Input and copy are cut at the same character, because the accented line in
            // Windows-1250 and the plain line have the same length.
            EXPECT_EQ(ReadFile(copy), Repeated(kPlainLine, 1000));
            ASSERT_EQ(watcher_.Boxes().size(), boxes_before + 1);
            EXPECT_EQ(watcher_.Boxes().back().text, "Changes were saved to file " + copy + ".");
        } else {
            // Nothing written, nothing said, and the caption never moved.
            EXPECT_EQ(ReadFile(copy), kOtherDocument);
            EXPECT_EQ(watcher_.Boxes().size(), boxes_before);
            // The streamed part is evaluated only when the check fails, that is, when the log has
            // an entry, so front() is not called on an empty log.
            EXPECT_TRUE(log_.empty()) << log_.front();
        }
        EXPECT_EQ(form.Caption(), "Holovar");
    }
}

struct LanguageQuestion {
    const char* what;
    std::u16string current;
    std::string text;
};

TEST_F(ReplaceQuestionTest, AsksInTheLanguageOfTheLanguageFile) {
    const LanguageQuestion languages[] = {
        {"Czech", u"Česky", "faktura2.txt už existuje. Chcete ho nahradit?"},
        {"Slovak", u"Slovensky", "faktura2.txt už existuje. Chcete ho nahradiť?"},
    };
    // The two questions differ only in their last letter, t or ť, so the second round also shows
    // that the new window read the rewritten file and did not keep the Czech text.
    for (const LanguageQuestion& language : languages) {
        SCOPED_TRACE(language.what);
        WriteLanguageFile(ShippedLanguageFile(Cp1250(language.current)));
        const std::string input = WriteFile("faktura.txt", kCzechLine);
        WriteFile("faktura2.txt", kOtherDocument);
        TForm1& form = StartProgram();
        form.Edit1.SetText(input);
        EXPECT_EQ(ConvertAnswering(form, IDNO).text, language.text);
    }
}

TEST_F(ReplaceQuestionTest, OneQuestionBeforeSeveralFilesAndNoConvertsOnlyThoseWithNewCopies) {
    // Of the three inputs only a.txt has no copy yet, so the question must name b2.txt and c2.txt
    // and leave a2.txt out.
    const std::string a = WriteFile("a.txt", kCzechLine);
    const std::string b = WriteFile("b.txt", kCzechLine);
    const std::string c = WriteFile("c.txt", kCzechLine);
    WriteFile("b2.txt", kOtherDocument);
    WriteFile("c2.txt", kOtherDocument);
    TForm1& form = StartProgram();
    form.Edit1.SetText(QuotedPaths({a, b, c}));

    const SeenBox question = ConvertAnswering(form, IDNO);
    EXPECT_EQ(question.text,
              "Copies that already exist:\n\nb2.txt\nc2.txt\n\n"
              "Replace them all? With No, only the files that have no copy yet are converted.");
    EXPECT_EQ(question.icon, ::LoadIconW(nullptr, IDI_QUESTION));
    EXPECT_EQ(question.owner, form.Handle());
    // No is not a cancel when several files are given: a.txt is still converted, while the two
    // documents in the way keep their bytes.
    EXPECT_EQ(ReadFile(FolderPath() + "a2.txt"), kPlainLine);
    EXPECT_EQ(ReadFile(FolderPath() + "b2.txt"), kOtherDocument);
    EXPECT_EQ(ReadFile(FolderPath() + "c2.txt"), kOtherDocument);
    // A single file was converted, so the message has the wording for one file, though three were
    // given.
    ASSERT_EQ(watcher_.Boxes().size(), 1u);
    EXPECT_EQ(watcher_.Boxes()[0].text, "Changes were saved to file " + FolderPath() + "a2.txt.");

    // Now every copy is there; Yes replaces them all, and one message names them.
    const SeenBox again = ConvertAnswering(form, IDYES);
    // The path box still holds the three paths, and a2.txt exists since the first run, so it now
    // heads the list.
    EXPECT_EQ(again.text,
              "Copies that already exist:\n\na2.txt\nb2.txt\nc2.txt\n\n"
              "Replace them all? With No, only the files that have no copy yet are converted.");
    for (const char* copy : {"a2.txt", "b2.txt", "c2.txt"}) {
        EXPECT_EQ(ReadFile(FolderPath() + copy), kPlainLine) << copy;
    }
    // The message of the first run is still counted, so the new one is at index 1. It gives full
    // paths, while the question gave bare names because the copies share one folder.
    ASSERT_EQ(watcher_.Boxes().size(), 2u);
    EXPECT_EQ(watcher_.Boxes()[1].text, "Changes were saved to files:\n\n" + FolderPath() +
                                            "a2.txt\n" + FolderPath() + "b2.txt\n" + FolderPath() +
                                            "c2.txt");
    EXPECT_EQ(form.Caption(), "Holovar");
}

TEST_F(ReplaceQuestionTest, NoWhenEveryCopyIsThereWritesNothingAndSaysNothing) {
    TForm1& form = StartProgram();
    form.Edit1.SetText(
        QuotedPaths({WriteBesideAnotherDocument("a"), WriteBesideAnotherDocument("b")}));
    // Must come after StartProgram and SetText, so that the exact comparison of the log below sees
    // the batch alone. Unlike a single file answered with No, a batch does set the caption once.
    log_.clear();
    ConvertAnswering(form, IDNO);
    EXPECT_EQ(ReadFile(FolderPath() + "a2.txt"), kOtherDocument);
    EXPECT_EQ(ReadFile(FolderPath() + "b2.txt"), kOtherDocument);
    EXPECT_TRUE(watcher_.Boxes().empty());
    // The batch ends with the bare caption, as every batch does.
    EXPECT_EQ(log_, (EventLog{"caption Holovar"}));
}

TEST_F(ReplaceQuestionTest, CopiesInSeveralFoldersAreNamedByTheirPaths) {
    TForm1& form = StartProgram();
    // Both copies are called faktura2.txt, so bare names could not tell them apart and the
    // question has to give the paths.
    form.Edit1.SetText(QuotedPaths({WriteBesideAnotherDocument("leden\\faktura"),
                                    WriteBesideAnotherDocument("unor\\faktura")}));
    EXPECT_EQ(ConvertAnswering(form, IDNO).text,
              "Copies that already exist:\n\n" + FolderPath() + "leden\\faktura2.txt\n" +
                  FolderPath() +
                  "unor\\faktura2.txt\n\n"
                  "Replace them all? With No, only the files that have no copy yet are converted.");
}

struct ManyCopies {
    const char* what;
    std::vector<std::string> folders;  // in the test's folder; the files are shared among them
    std::string message;               // FOLDER stands for the test's folder without its "\"
};

// Sixteen is the first count past the limit. The question then gives a number in place of the
// list, and the message does the same, naming the folder only when all the copies are in one.
TEST_F(ReplaceQuestionTest, PastFifteenCopiesTheQuestionAndTheMessageGiveTheirCount) {
    const ManyCopies rows[] = {
        {"in one folder", {""}, "16 copies were saved to folder FOLDER."},
        {"in two folders", {"leden\\", "unor\\"}, "16 copies were saved beside their files."},
    };
    for (const ManyCopies& row : rows) {
        SCOPED_TRACE(row.what);
        std::vector<std::string> inputs;
        std::vector<std::string> copies;
        for (int file = 1; file <= 16; ++file) {
            // With one folder the index is always 0. With two, odd files go to "unor\" and even
            // ones to "leden\", eight in each. The names end in the letters a to p, as digits
            // would clash: the copy of a kapitola1.txt would be kapitola12.txt, the name of the
            // twelfth input.
            const std::string name = row.folders[file % row.folders.size()] + "kapitola" +
                                     std::string(1, static_cast<char>('a' + file - 1));
            inputs.push_back(WriteFile(name + ".txt", kCzechLine));
            copies.push_back(WriteFile(name + "2.txt", kOtherDocument));
        }
        TForm1& form = StartProgram();
        form.Edit1.SetText(QuotedPaths(inputs));
        EXPECT_EQ(ConvertAnswering(form, IDYES).text,
                  "16 copies already exist.\n\n"
                  "Replace them all? With No, only the files that have no copy yet are converted.");
        for (const std::string& copy : copies) EXPECT_EQ(ReadFile(copy), kPlainLine) << copy;
        // Stops the test here if no message came, since back() needs at least one box.
        ASSERT_FALSE(watcher_.Boxes().empty());
        std::string folder = FolderPath();
        // FolderPath ends in a separator, which the message leaves out.
        folder.pop_back();
        std::string message = row.message;
        // Only the first row has the placeholder, 6 characters long; the second row's message
        // names no folder and is compared as it stands.
        if (const std::size_t at = message.find("FOLDER"); at != std::string::npos) {
            message.replace(at, 6, folder);
        }
        // The last box is the one from this row; in the second row the first row's message is
        // still in the list before it.
        EXPECT_EQ(watcher_.Boxes().back().text, message);
    }
}

}  // namespace
}  // namespace holovar
