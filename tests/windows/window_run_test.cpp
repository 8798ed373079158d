// Conversion runs started from the main window: the captions as the run goes, the completion
// message, the error box, closing the window during a run, and a run inside a run.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "platform/win32_text.h"
#include "tests/windows/main_window_fixture.h"

namespace holovar {
namespace {

// The progress captions of a run of 400 bytes or more: every 5 per cent.
std::vector<std::string> EveryFivePerCent() {
    std::vector<std::string> captions;
    // The prefix matches the way the log writes a caption, so the list compares with log_
    // directly: 20 entries, from "caption Holovar (5%)" to "caption Holovar (100%)".
    for (int percent = 5; percent <= 100; percent += 5) {
        captions.push_back("caption Holovar (" + std::to_string(percent) + "%)");
    }
    return captions;
}

TEST_F(MainWindowTest, ARunShowsItsProgressThenTheMessageThenTheBareCaption) {
    const std::string input = WriteFile("dopis.txt", Repeated(kCzechLine, 1000));
    TForm1& form = StartProgram();
    form.Edit1.SetText(input);
    ::SendMessageW(form.HolovarBut.Handle(), BM_CLICK, 0, 0);

    const std::string output = FolderPath() + "dopis2.txt";
    EXPECT_EQ(ReadFile(output), Repeated(kPlainLine, 1000));
    EXPECT_EQ(ReadFile(input), Repeated(kCzechLine, 1000));
    // The whole log is compared, so a missing, extra or misplaced entry fails too. The bare
    // caption comes back only after the message box, hence last.
    std::vector<std::string> expected = EveryFivePerCent();
    expected.push_back("box Warning: Changes were saved to file " + output + ".");
    expected.push_back("caption Holovar");
    EXPECT_EQ(log_, expected);
    ASSERT_EQ(watcher_.Boxes().size(), 1u);
    EXPECT_EQ(watcher_.Boxes()[0].icon, nullptr) << "the completion message has no icon";
    EXPECT_EQ(form.Caption(), "Holovar");
}

TEST_F(MainWindowTest, AnEventPostedAtEachProgressCaptionIsHandledBeforeTheNextOne) {
    TForm1& form = StartProgram();
    // The bare caption gets no mark: it is set after the run's last message box, so a mark posted
    // then would stay in the queue and could turn up in the next run's log.
    recorder_->on_caption = [&](const std::string& caption) {
        if (caption != "Holovar") ::PostMessageW(form.Handle(), WindowRecorder::kMark, 0, 0);
    };
    // A short run shows all its progress at its end, in a moment; a long one between chunks.
    for (const std::size_t size : {std::size_t{1000}, kLongInput}) {
        SCOPED_TRACE(size);
        const std::string input = WriteFile("dopis.txt", Repeated(kCzechLine, size));
        form.Edit1.SetText(input);
        // Both sizes use the same form and log, so the entries of the run before must go before
        // this one is compared.
        log_.clear();
        ::SendMessageW(form.HolovarBut.Handle(), BM_CLICK, 0, 0);

        const std::string output = FolderPath() + "dopis2.txt";
        EXPECT_EQ(ReadFile(output), Repeated(kPlainLine, size));
        EventLog expected;
        // The first run's copy is there for the second, which asks first.
        if (size == kLongInput) {
            expected.push_back("question Holovar: dopis2.txt already exists. Replace it?");
        }
        // A mark is logged when the window takes it from its queue. One after each caption shows
        // that the run handles waiting messages between two captions, and after 100% before the
        // message box too.
        for (const std::string& caption : EveryFivePerCent()) {
            expected.push_back(caption);
            expected.push_back("mark");
        }
        expected.push_back("box Warning: Changes were saved to file " + output + ".");
        expected.push_back("caption Holovar");
        EXPECT_EQ(log_, expected);
    }
}

TEST_F(MainWindowTest, APathInDoubleQuotesIsConvertedAsThePathItQuotes) {
    // As Explorer's "Copy as path" puts it on the clipboard.
    const std::string input = WriteFile("Čeština\\dopis.txt", kCzechLine);
    TForm1& form = StartProgram();
    // The quotes are part of the text in the box, so the button must see through them to be
    // enabled, and the run must do so again to open the file.
    Type(form.Edit1.Handle(), "\"" + input + "\"");
    ASSERT_TRUE(form.HolovarBut.Enabled());
    ::SendMessageW(form.HolovarBut.Handle(), BM_CLICK, 0, 0);

    // The copy belongs beside its input, in the subfolder, and its name carries no quote.
    const std::string output = FolderPath() + "Čeština\\dopis2.txt";
    EXPECT_EQ(ReadFile(output), kPlainLine);
    EXPECT_EQ(ReadFile(input), kCzechLine);
    EXPECT_EQ(log_.back(), "caption Holovar");
    // Only this entry is looked for, since the list of every 5 per cent holds for runs of 400
    // bytes or more.
    EXPECT_THAT(log_, testing::Contains("box Warning: Changes were saved to file " + output + "."));
    EXPECT_EQ(form.Edit1.Text(), "\"" + input + "\"") << "the path box keeps what was typed";
}

TEST_F(MainWindowTest, AFileDeeperThanMaxPathIsConverted) {
    // 300 characters, past the 260 of MAX_PATH.
    const test_support::TempFolder folder;
    const std::string input = folder.PathOf(folder.DeepName(300));
    // Guards the test's premise: 300 is the length of the whole path, folder included, and a
    // shorter path could pass without ever crossing the limit.
    ASSERT_EQ(input.size(), 300u);
    test_support::WriteBytes(input, kCzechLine);
    TForm1& form = StartProgram();
    Type(form.Edit1.Handle(), input);
    ASSERT_TRUE(form.HolovarBut.Enabled());
    ::SendMessageW(form.HolovarBut.Handle(), BM_CLICK, 0, 0);

    // Cuts the four characters of ".txt" and adds "2.txt": 300 characters become 296, then 301, so
    // the copy's path is past the limit as well.
    const std::string output = input.substr(0, input.size() - 4) + "2.txt";
    EXPECT_EQ(ReadFile(output), kPlainLine);
    EXPECT_EQ(ReadFile(input), kCzechLine);
    EXPECT_THAT(log_, testing::Contains("box Warning: Changes were saved to file " + output + "."));
}

TEST_F(MainWindowTest, AFileGoneAfterTheButtonWasEnabledGivesTheErrorBoxAndTheWindowGoesOn) {
    const std::string input = WriteFile("dopis.txt", kCzechLine);
    TForm1& form = StartProgram();
    form.Edit1.SetText(input);
    // Must be checked before the file is removed: the button was enabled for a file that existed,
    // and the removal changes nothing in the path box that would make it look again.
    ASSERT_TRUE(form.HolovarBut.Enabled());
    std::filesystem::remove(std::filesystem::path(platform::Wide(input)));

    ::SendMessageW(form.HolovarBut.Handle(), BM_CLICK, 0, 0);
    // The run fails before its first progress, so the error box is the only entry: no caption was
    // set, not even the bare one.
    EXPECT_EQ(log_, (EventLog{"box Holovar: File not found."}));
    ASSERT_EQ(watcher_.Boxes().size(), 1u);
    EXPECT_EQ(watcher_.Boxes()[0].icon, ::LoadIconW(nullptr, IDI_ERROR));
    EXPECT_FALSE(std::filesystem::exists(platform::Wide(FolderPath() + "dopis2.txt")));

    // The window is as it was, and the next run works.
    EXPECT_EQ(form.Caption(), "Holovar");
    // The path is still in the box, so writing the file again is enough for the second click to
    // work.
    EXPECT_EQ(form.Edit1.Text(), input);
    WriteFile("dopis.txt", kCzechLine);
    ::SendMessageW(form.HolovarBut.Handle(), BM_CLICK, 0, 0);
    EXPECT_EQ(ReadFile(FolderPath() + "dopis2.txt"), kPlainLine);
    EXPECT_EQ(watcher_.Boxes().size(), 2u);
}

TEST_F(MainWindowTest, AltWithTheAccessKeyPressesTheConvertButton) {
    const std::string input = WriteFile("dopis.txt", kCzechLine);
    TForm1& form = StartProgram();
    form.Edit1.SetText(input);
    // Alt+W, as the keyboard sends it to the window with the focus.
    ::PostMessageW(::GetFocus(), WM_SYSCHAR, L'w', 0x20000001);
    // The key was only posted, so nothing happens until events are handled here. The box seen is
    // the completion message, which means the copy can be read at once.
    ASSERT_TRUE(HandleEventsUntil(application_, [&] { return !watcher_.Boxes().empty(); }));
    EXPECT_EQ(watcher_.Boxes()[0].caption, "Warning");
    EXPECT_EQ(ReadFile(FolderPath() + "dopis2.txt"), kPlainLine);
}

TEST_F(MainWindowTest, TheExitButtonEndsTheProgram) {
    TForm1& form = StartProgram();
    // Posted, not sent, so that the click waits for Run and the window closes inside the loop that
    // has to end.
    PostClick(form.KonecBut);
    EXPECT_EQ(application_.Run(), 0);
    EXPECT_EQ(form.Handle(), nullptr);
    EXPECT_EQ(log_, (EventLog{"close", "destroyed"}));
}

TEST_F(MainWindowTest, ACloseRequestDuringARunEndsTheProgramAfterTheRunAndItsMessage) {
    const std::string input = WriteFile("dlouhy.txt", Repeated(kCzechLine, kLongInput));
    TForm1& form = StartProgram();
    form.Edit1.SetText(input);
    recorder_->on_caption = [&](const std::string& caption) {
        if (caption == "Holovar (5%)") ::PostMessageW(form.Handle(), WM_CLOSE, 0, 0);
    };
    // The run has to start inside application_.Run, because the close request that comes during it
    // must end that loop.
    PostClick(form.HolovarBut);
    EXPECT_EQ(application_.Run(), 0);

    const std::string output = FolderPath() + "dlouhy2.txt";
    EXPECT_EQ(ReadFile(output), Repeated(kPlainLine, kLongInput));
    EXPECT_EQ(form.Handle(), nullptr);
    std::vector<std::string> expected = EveryFivePerCent();
    // Index 1 lies between 5% and 10%: the request is taken from the queue right after the caption
    // that posted it, yet the window is destroyed only at the very end.
    expected.insert(expected.begin() + 1, "close");
    expected.push_back("box Warning: Changes were saved to file " + output + ".");
    expected.push_back("caption Holovar");
    expected.push_back("destroyed");
    EXPECT_EQ(log_, expected);
}

TEST_F(MainWindowTest, ASecondRunOfTheSameFileDuringARunWritesItsOwnWholeCopy) {
    // Each run writes its copy beside the copy's name and puts it in place whole, so the two
    // copies never mix: the inner run's is put in place first, then the outer one's over it.
    const std::string input = WriteFile("dlouhy.txt", Repeated(kCzechLine, kLongInput));
    TForm1& form = StartProgram();
    form.Edit1.SetText(input);
    bool started = false;
    recorder_->on_caption = [&](const std::string& caption) {
        // The inner run shows 5% too; without the flag, it would start a third run, and so on.
        if (started || caption != "Holovar (5%)") return;
        started = true;
        PostClick(form.HolovarBut);
    };
    ::SendMessageW(form.HolovarBut.Handle(), BM_CLICK, 0, 0);

    const std::string output = FolderPath() + "dlouhy2.txt";
    EXPECT_EQ(ReadFile(output), Repeated(kPlainLine, kLongInput));
    EXPECT_EQ(ReadFile(input), Repeated(kCzechLine, kLongInput));
    const std::string saved = "box Warning: Changes were saved to file " + output + ".";
    // The captions of the two runs interleave, so only the messages are counted and the end of the
    // log is checked.
    EXPECT_EQ(std::count(log_.begin(), log_.end(), saved), 2);
    EXPECT_EQ(log_.back(), "caption Holovar");
    EXPECT_EQ(log_[log_.size() - 2], saved);
    EXPECT_EQ(watcher_.Boxes().size(), 2u);
}

TEST_F(MainWindowTest, ARunOfAnotherFileDuringARunWritesBothCopies) {
    const std::string first = WriteFile("dlouhy.txt", Repeated(kCzechLine, kLongInput));
    const std::string second = WriteFile("kratky.txt", Repeated(kCzechLine, 1000));
    TForm1& form = StartProgram();
    form.Edit1.SetText(first);
    bool second_started = false;
    recorder_->on_caption = [&](const std::string& caption) {
        if (second_started || caption != "Holovar (5%)") return;
        second_started = true;
        // The path box changes while the first run is under way. That run still has to finish
        // dlouhy2.txt, so it must not depend on what the box says now.
        form.Edit1.SetText(second);
        PostClick(form.HolovarBut);
    };
    ::SendMessageW(form.HolovarBut.Handle(), BM_CLICK, 0, 0);

    EXPECT_EQ(ReadFile(FolderPath() + "dlouhy2.txt"), Repeated(kPlainLine, kLongInput));
    EXPECT_EQ(ReadFile(FolderPath() + "kratky2.txt"), Repeated(kPlainLine, 1000));
    ASSERT_EQ(watcher_.Boxes().size(), 2u);
    // The inner run is handled within the outer one, which waits for it at 5%, so the file started
    // second is reported first.
    EXPECT_EQ(watcher_.Boxes()[0].text,
              "Changes were saved to file " + FolderPath() + "kratky2.txt.");
    EXPECT_EQ(watcher_.Boxes()[1].text,
              "Changes were saved to file " + FolderPath() + "dlouhy2.txt.");
    EXPECT_EQ(form.Caption(), "Holovar");
}

}  // namespace
}  // namespace holovar
