// Faults met through the main window: the file dialog and the About window during a run, a run
// inside a run whose output is the outer run's input, and language texts longer than the
// platform's buffer. Each leaves every file correct or reported
// by an error box, and the window usable.
#include <gtest/gtest.h>

#include <filesystem>
#include <iostream>
#include <string>
#include <string_view>

#include "forms/dpi.h"
#include "language/profile_reader.h"
#include "platform/win32.h"
#include "platform/win32_text.h"
#include "tests/support/cp1250.h"
#include "tests/windows/component_windows.h"
#include "tests/windows/main_window_fixture.h"

namespace holovar {
namespace {

// A window that the user opens during a run, and how the test answers it.
struct WindowDuringARun {
    std::string_view what;
    forms::Button TForm1::*opener;
    // Answers `window`; a file dialog chooses `chosen`.
    void (*answer)(HWND window, const std::string& chosen);
    bool chooses;
};

TEST_F(MainWindowTest, AWindowOpenedDuringARunPausesItAndTheRunWritesTheWholeCopy) {
    const WindowDuringARun windows[] = {
        {"file dialog", &TForm1::PrBut,
         [](HWND dialog, const std::string& chosen) { ChooseInFileDialog(dialog, chosen); }, true},
        {"About window", &TForm1::AboutBut,
         [](HWND about, const std::string&) {
             const AboutBoxChildren children = FindAboutBoxChildren(about, forms::ScreenDpi(about));
             ::SendMessageW(children.ok_button, BM_CLICK, 0, 0);
         },
         false},
    };
    const std::string input = WriteFile("dlouhy.txt", Repeated(kCzechLine, kLongInput));
    const std::string chosen = WriteFile("kratky.txt", kCzechLine);
    const std::string output = FolderPath() + "dlouhy2.txt";
    TForm1& form = StartProgram();
    for (const WindowDuringARun& row : windows) {
        SCOPED_TRACE(row.what);
        // The row before wrote the copy: without it, no question comes before the window.
        std::filesystem::remove(test_support::FileSystemPath(output));
        form.Edit1.SetText(input);
        const std::size_t boxes_before = watcher_.Boxes().size();
        HWND shown = nullptr;
        std::string caption_when_answered;
        watcher_.ThenAnswer([&](HWND window) {
            shown = window;
            caption_when_answered = recorder_->Captions().back();
            row.answer(window, chosen);
        });
        bool opened = false;
        recorder_->on_caption = [&](const std::string& caption) {
            if (opened || caption != "Holovar (5%)") return;
            opened = true;
            PostClick(form.*row.opener);
        };
        ::SendMessageW(form.HolovarBut.Handle(), BM_CLICK, 0, 0);
        recorder_->on_caption = nullptr;

        ASSERT_NE(shown, nullptr) << "no window showed";
        EXPECT_FALSE(::IsWindow(shown)) << "the window outlived its closing";
        // The run stood still while the window was open: no caption came between its opening
        // at 5% and its answer.
        EXPECT_EQ(caption_when_answered, "Holovar (5%)");
        EXPECT_EQ(ReadFile(output), Repeated(kPlainLine, kLongInput));
        EXPECT_EQ(ReadFile(input), Repeated(kCzechLine, kLongInput));
        ASSERT_EQ(watcher_.Boxes().size(), boxes_before + 1);
        EXPECT_EQ(watcher_.Boxes().back().text, "Changes were saved to file " + output + ".");
        EXPECT_EQ(form.Caption(), "Holovar");
        // The file dialog's choice stands, and converting what the box names works.
        EXPECT_EQ(form.Edit1.Text(), row.chooses ? chosen : input);
        ::SendMessageW(form.HolovarBut.Handle(), BM_CLICK, 0, 0);
        EXPECT_EQ(watcher_.Boxes().size(), boxes_before + 2);
        std::cout << "[ figures  ] real faults tried: 1 " << row.what << " opened during a run\n";
    }
    EXPECT_EQ(ReadFile(FolderPath() + "kratky2.txt"), kPlainLine);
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
