// The main window's letters box: its first state from the language's Letters key, the Slovak
// section's texts, the neighbours' letters made plain when it is ticked, its access key, and its
// caption fitting it in every language shipped.
#include <gtest/gtest.h>

#include <filesystem>
#include <optional>
#include <string>

#include "forms/window_text.h"
#include "language/language_file.h"
#include "language/language_keys.h"
#include "platform/utf8.h"
#include "platform/win32.h"
#include "tests/support/cp1250.h"
#include "tests/windows/main_window_fixture.h"

namespace holovar {
namespace {

// A language file whose one section has `letters` as its Letters key.
std::string LanguageFileWithLetters(std::string_view letters) {
    return "[Language]\r\nCurrent=Mine\r\n[Mine]\r\nLetters=" + std::string(letters) + "\r\n";
}

struct FirstState {
    const char* what;
    std::optional<std::string> language_file;  // none: no language file
    bool checked;
};

// A test that starts the program again makes another main window beside the one before, as a
// second start of the program would.
TEST_F(MainWindowTest, TheLettersBoxStartsFromTheLanguagesLettersKey) {
    const FirstState states[] = {
        {"no language file", std::nullopt, false},
        {"English", ShippedLanguageFile("English"), false},
        {"Czech", ShippedLanguageFile(Cp1250(u"Česky")), false},
        {"Slovak", ShippedLanguageFile("Slovensky"), true},
        {"central-european", LanguageFileWithLetters("central-european"), true},
        {"czech", LanguageFileWithLetters("czech"), false},
        {"a name the command line does not know", LanguageFileWithLetters("slovak"), false},
        {"central-european in capitals, as the command line takes it",
         LanguageFileWithLetters("CENTRAL-EUROPEAN"), true},
    };
    for (const FirstState& state : states) {
        SCOPED_TRACE(state.what);
        if (state.language_file) WriteLanguageFile(*state.language_file);
        const TForm1& form = StartProgram();
        EXPECT_EQ(form.CheckBox1.Checked(), state.checked);
    }
}

TEST_F(MainWindowTest, TheSlovakSectionGivesTheWindowItsTexts) {
    WriteLanguageFile(ShippedLanguageFile("Slovensky"));
    const TForm1& form = StartProgram();
    EXPECT_EQ(form.Label1.Text(), "Vyberte súbor s českými znakmi:");
    EXPECT_EQ(form.HolovarBut.Text(), "&Bez mäkčeňov a dĺžňov");
    EXPECT_EQ(form.AboutBut.Text(), "&O programe");
    EXPECT_EQ(form.KonecBut.Text(), "&Koniec");
    EXPECT_EQ(form.CheckBox1.Text(), "Aj &slovenské, poľské a maďarské písmená (ľ ł ő …)");
    EXPECT_EQ(form.MessageTitle, "Upozornenie");
    EXPECT_EQ(form.MessagePrefix, "Zmeny boli uložené do súboru ");
    // The screen has the letters themselves, ľ and ł among them.
    EXPECT_NE(forms::WideTextOf(form.CheckBox1.Handle()).find(L"\u013E \u0142 \u0151 \u2026"),
              std::wstring::npos);
}

TEST_F(MainWindowTest, ShowsTheLettersBoxWithItsBuiltInTextUnticked) {
    const TForm1& form = StartProgram();
    EXPECT_EQ(form.CheckBox1.Text(), "Also &Slovak, Polish and Hungarian letters (ľ ł ő …)");
    EXPECT_FALSE(form.CheckBox1.Checked());
    EXPECT_TRUE(form.CheckBox1.Enabled());
}

struct Sample {
    const char* what;
    std::u16string text;
    std::u16string czech_letters_plain;
    std::u16string all_letters_plain;
};

// The same samples in both encodings that the window takes them in.
enum class Encoding { kWindows1250, kUtf8 };

// Forty lines of `line`, in `encoding`: a file of many progress steps.
std::string FortyLines(std::u16string_view line, Encoding encoding) {
    const std::string encoded =
        encoding == Encoding::kWindows1250 ? Cp1250(line) : platform::Utf8FromUtf16(line);
    std::string text;
    for (int count = 0; count < 40; ++count) text += encoded;
    return text;
}

TEST_F(MainWindowTest, TickedTheLettersBoxMakesTheNeighboursLettersPlainToo) {
    const Sample samples[] = {
        {"Slovak", u"Ľubomír Štúr kúpil päť kôz, mäso a vôňa.\r\n",
         u"Ľubomir Stur kupil pät kôz, mäso a vôna.\r\n",
         u"Lubomir Stur kupil pat koz, maso a vona.\r\n"},
        {"Polish", u"Zażółć gęślą jaźń.\r\n", u"Zażołć gęślą jaźń.\r\n", u"Zazolc gesla jazn.\r\n"},
    };
    TForm1& form = StartProgram();
    for (const Sample& sample : samples) {
        for (const Encoding encoding : {Encoding::kWindows1250, Encoding::kUtf8}) {
            for (const bool ticked : {false, true}) {
                SCOPED_TRACE(std::string(sample.what) +
                             (encoding == Encoding::kUtf8 ? " in UTF-8" : " in Windows-1250") +
                             (ticked ? ", ticked" : ", not ticked"));
                const std::string input =
                    WriteFile("adresy.txt", FortyLines(sample.text, encoding));
                std::filesystem::remove(test_support::FileSystemPath(FolderPath() + "adresy2.txt"));
                form.Edit1.SetText(input);
                form.CheckBox1.SetChecked(ticked);
                ::SendMessageW(form.HolovarBut.Handle(), BM_CLICK, 0, 0);
                const std::u16string expected =
                    ticked ? sample.all_letters_plain : sample.czech_letters_plain;
                EXPECT_EQ(ReadFile(FolderPath() + "adresy2.txt"), FortyLines(expected, encoding));
                EXPECT_EQ(ReadFile(input), FortyLines(sample.text, encoding));
            }
        }
    }
}

struct AccessKey {
    const char* what;
    std::optional<std::u16string> current;  // none: no language file
    wchar_t letter;
};

TEST_F(MainWindowTest, AltWithItsAccessKeyTicksAndUnticksTheLettersBox) {
    const AccessKey keys[] = {
        {"English", std::nullopt, L's'},
        {"Czech", u"Česky", L's'},
        {"Slovak", u"Slovensky", L's'},
    };
    for (const AccessKey& key : keys) {
        SCOPED_TRACE(key.what);
        if (key.current) WriteLanguageFile(ShippedLanguageFile(Cp1250(*key.current)));
        TForm1& form = StartProgram();
        const bool at_start = form.CheckBox1.Checked();
        for (const bool ticked : {!at_start, at_start}) {
            // As the keyboard sends it to the window with the focus.
            ::PostMessageW(::GetFocus(), WM_SYSCHAR, key.letter, 0x20000001);
            ASSERT_TRUE(HandleEventsUntil(application_,
                                          [&] { return form.CheckBox1.Checked() == ticked; }));
        }
        EXPECT_TRUE(watcher_.Boxes().empty()) << "the access key pressed another button";
    }
}

TEST_F(MainWindowTest, TheLettersBoxsCaptionFitsInItInEveryLanguage) {
    for (const char16_t* current : {u"English", u"Česky", u"Slovensky"}) {
        SCOPED_TRACE(platform::Utf8FromUtf16(current));
        WriteLanguageFile(ShippedLanguageFile(Cp1250(current)));
        const TForm1& form = StartProgram();
        const HWND box = form.CheckBox1.Handle();
        RECT client{};
        ::GetClientRect(box, &client);
        // The text runs beside the box that is ticked, and a gap.
        RECT needed{0, 0, client.right - 2 * ::GetSystemMetrics(SM_CXMENUCHECK), 0};
        const std::wstring text = forms::WideTextOf(box);
        const HDC dc = ::GetDC(box);
        const HGDIOBJ font =
            ::SelectObject(dc, reinterpret_cast<HFONT>(::SendMessageW(box, WM_GETFONT, 0, 0)));
        ::DrawTextW(dc, text.c_str(), static_cast<int>(text.size()), &needed,
                    DT_CALCRECT | DT_WORDBREAK);
        ::SelectObject(dc, font);
        ::ReleaseDC(box, dc);
        EXPECT_LE(needed.bottom, client.bottom) << "the caption needs more lines than the box has";
        EXPECT_LE(needed.right, client.right);
    }
}

}  // namespace
}  // namespace holovar
