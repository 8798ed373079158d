// Faults met through the main window: the file dialog and the About window during a run, a run
// inside a run whose output is the outer run's input, and language texts longer than the
// platform's buffer. Each leaves every file correct or reported
// by an error box, and the window usable.
#include <gtest/gtest.h>

#include <iostream>
#include <string>

#include "language/profile_reader.h"
#include "platform/forms/dpi.h"
#include "platform/win32.h"
#include "platform/win32_text.h"
#include "tests/support/cp1250.h"
#include "tests/windows/component_windows.h"
#include "tests/windows/main_window_fixture.h"

namespace holovar {
namespace {

// A run long enough that the window handles its events many times after the first progress.
constexpr std::size_t kLongInput = 16 * 1024 * 1024;

TEST_F(MainWindowTest, TheFileDialogDuringARunPausesItAndTheRunWritesTheWholeCopy) {
    const std::string input = WriteFile("dlouhy.txt", Repeated(kCzechLine, kLongInput));
    const std::string chosen = WriteFile("kratky.txt", kCzechLine);
    TForm1& form = StartProgram();
    form.Edit1.SetText(input);
    std::size_t captions_when_chosen = 0;
    watcher_.ThenAnswer([&](HWND dialog) {
        captions_when_chosen = recorder_->Captions().size();
        ChooseInFileDialog(dialog, chosen);
    });
    bool opened = false;
    recorder_->on_caption = [&](const std::string& caption) {
        if (opened || caption != "Holovar (5%)") return;
        opened = true;
        PostClick(form.PrBut);
    };
    ::SendMessageW(form.HolovarBut.Handle(), BM_CLICK, 0, 0);

    const std::string output = FolderPath() + "dlouhy2.txt";
    EXPECT_EQ(ReadFile(output), Repeated(kPlainLine, kLongInput));
    EXPECT_EQ(ReadFile(input), Repeated(kCzechLine, kLongInput));
    // The run stood still while the dialog was open: no caption came between its opening at
    // 5% and the choice.
    EXPECT_EQ(captions_when_chosen, 1u);
    ASSERT_EQ(watcher_.Boxes().size(), 1u);
    EXPECT_EQ(watcher_.Boxes()[0].text, "Changes were saved to file " + output + ".");
    // The choice stands, and converting it works.
    EXPECT_EQ(form.Edit1.Text(), chosen);
    ::SendMessageW(form.HolovarBut.Handle(), BM_CLICK, 0, 0);
    EXPECT_EQ(ReadFile(FolderPath() + "kratky2.txt"), kPlainLine);
    std::cout << "[ figures  ] real faults tried: 1 file dialog opened during a run\n";
}

TEST_F(MainWindowTest, TheAboutWindowDuringARunPausesItAndTheRunWritesTheWholeCopy) {
    const std::string input = WriteFile("dlouhy.txt", Repeated(kCzechLine, kLongInput));
    TForm1& form = StartProgram();
    form.Edit1.SetText(input);
    std::size_t captions_when_closed = 0;
    HWND about = nullptr;
    watcher_.ThenAnswer([&](HWND window) {
        about = window;
        captions_when_closed = recorder_->Captions().size();
        const AboutBoxChildren children = FindAboutBoxChildren(window, forms::ScreenDpi(window));
        ::SendMessageW(children.ok_button, BM_CLICK, 0, 0);
    });
    bool opened = false;
    recorder_->on_caption = [&](const std::string& caption) {
        if (opened || caption != "Holovar (5%)") return;
        opened = true;
        PostClick(form.AboutBut);
    };
    ::SendMessageW(form.HolovarBut.Handle(), BM_CLICK, 0, 0);

    ASSERT_NE(about, nullptr) << "no About window showed";
    EXPECT_FALSE(::IsWindow(about)) << "the About window outlived its closing";
    // The run stood still while the About window was open.
    EXPECT_EQ(captions_when_closed, 1u);
    const std::string output = FolderPath() + "dlouhy2.txt";
    EXPECT_EQ(ReadFile(output), Repeated(kPlainLine, kLongInput));
    EXPECT_EQ(ReadFile(input), Repeated(kCzechLine, kLongInput));
    ASSERT_EQ(watcher_.Boxes().size(), 1u);
    EXPECT_EQ(watcher_.Boxes()[0].text, "Changes were saved to file " + output + ".");
    EXPECT_EQ(form.Caption(), "Holovar");
    std::cout << "[ figures  ] real faults tried: 1 About window opened during a run\n";
}

TEST_F(MainWindowTest, ARunWhoseOutputIsTheRunningInputFailsAndLeavesThatInputWhole) {
    // The outer run reads dopis2.txt; the inner one would write dopis2.txt as dopis.txt's copy.
    const std::string outer = WriteFile("dopis2.txt", Repeated(kCzechLine, kLongInput));
    const std::string inner = WriteFile("dopis.txt", kCzechLine);
    TForm1& form = StartProgram();
    form.Edit1.SetText(outer);
    bool started = false;
    recorder_->on_caption = [&](const std::string& caption) {
        if (started || caption != "Holovar (5%)") return;
        started = true;
        form.Edit1.SetText(inner);
        PostClick(form.HolovarBut);
    };
    ::SendMessageW(form.HolovarBut.Handle(), BM_CLICK, 0, 0);

    EXPECT_EQ(ReadFile(outer), Repeated(kCzechLine, kLongInput));
    EXPECT_EQ(ReadFile(FolderPath() + "dopis22.txt"), Repeated(kPlainLine, kLongInput));
    EXPECT_EQ(ReadFile(inner), kCzechLine);
    ASSERT_EQ(watcher_.Boxes().size(), 2u);
    EXPECT_EQ(watcher_.Boxes()[0].caption, "Holovar");
    EXPECT_EQ(watcher_.Boxes()[0].text, "File is in use by another program.");
    EXPECT_EQ(watcher_.Boxes()[1].text,
              "Changes were saved to file " + FolderPath() + "dopis22.txt.");
    EXPECT_EQ(form.Caption(), "Holovar");
    std::cout << "[ figures  ] real faults tried: 1 run started on a file whose copy is the "
                 "running input\n";
}

TEST_F(MainWindowTest, LanguageTextsLongerThanTheBufferAreCut) {
    const std::string long_text(5000, 'x');
    WriteLanguageFile("[Language]\r\nCurrent=Long\r\n[Long]\r\nLabel1=" + long_text +
                      "\r\nHolovarBut=" + long_text + "\r\n");
    TForm1& form = StartProgram();
    EXPECT_EQ(form.Label1.Text(), std::string(kProfileValueLimit, 'x') + ":");
    EXPECT_EQ(form.HolovarBut.Text(), std::string(kProfileValueLimit, 'x'));
    EXPECT_EQ(form.AboutBut.Text(), "&About");
    std::cout << "[ figures  ] bad language files tried: 1 with texts of 5000 bytes, on the main "
                 "window\n";
}

}  // namespace
}  // namespace holovar
