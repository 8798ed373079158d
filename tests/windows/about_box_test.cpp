// The About window, opened with the main window's About button and driven while it is open: its
// texts in each language, its looks, its links' shell requests and hover, and its closing.
#include <gtest/gtest.h>

#include <cstdlib>
#include <functional>
#include <optional>
#include <ostream>
#include <string>
#include <utility>

#include "forms/dpi.h"
#include "forms/window_text.h"
#include "platform/win32_text.h"
#include "resources/version.h"
#include "tests/support/cp1250.h"
#include "tests/windows/component_windows.h"
#include "tests/windows/main_window_fixture.h"
#include "tests/windows/shell_requests.h"
#include "windows/about_settings.h"

namespace holovar {
namespace {

using forms::TextOf;

// Something a test does with the open About window.
using AboutBoxAction = std::function<void(HWND about, const AboutBoxChildren& children)>;

// BM_CLICK is sent, not posted, so the button has handled the whole click by the time this
// returns. OpenAboutBox closes the window this way when a test names no other.
void ClickOK(HWND, const AboutBoxChildren& children) {
    ::SendMessageW(children.ok_button, BM_CLICK, 0, 0);
}

// Opening the window blocks: the click on the About button returns only once the About window has
// closed. A test therefore does its work in callbacks that run in between, and carries what it saw
// out in variables captured by reference.
class AboutBoxTest : public MainWindowTest {
  protected:
    // The recorded requests outlive a single test, so each test starts by dropping those of the
    // one before.
    AboutBoxTest() { ShellRequests().clear(); }

    // Opens the About window with the About button, as a click does. While it is open, `look`
    // runs, then `close` closes it. Returns the window, destroyed by then; none when no About
    // window showed.
    HWND OpenAboutBox(TForm1& form, const AboutBoxAction& look,
                      const AboutBoxAction& close = ClickOK) {
        // Stays null when the callback never runs, which the expectation after the click reports.
        HWND opened = nullptr;
        // Set up before the click, since nothing after the click runs until the window is closed
        // again. Capturing by reference is fine for the same reason: these locals are still alive
        // while the window is open.
        watcher_.ThenAnswer([&](HWND about) {
            opened = about;
            // Looked up once, so `look` and `close` get the same handles.
            const AboutBoxChildren children = FindAboutBoxChildren(about, forms::ScreenDpi(about));
            look(about, children);
            close(about, children);
        });
        ::SendMessageW(form.AboutBut.Handle(), BM_CLICK, 0, 0);
        // EXPECT rather than ASSERT, because gtest's ASSERT macros return without a value and this
        // function has one to return.
        EXPECT_NE(opened, nullptr) << "no About window showed";
        return opened;
    }
};

// What the About window showed.
struct SeenTexts {
    std::string title;
    std::string product_name;
    std::string version;
    // The line with the author's name and the month.
    std::string copyright;
    // The contact label, which stands before the e-mail link.
    std::string comments;
    // The e-mail link.
    std::string label1;
    // The web link.
    std::string label2;
    // With the ampersand that marks the access key, so "&OK" and not "OK".
    std::string ok_button;

    friend bool operator==(const SeenTexts&, const SeenTexts&) = default;
};

// gtest finds this by argument-dependent lookup, so it must stay in the namespace of SeenTexts.
// Without it a failed comparison would show the struct's raw bytes instead of its texts.
void PrintTo(const SeenTexts& texts, std::ostream* out) {
    for (const std::string* text :
         {&texts.title, &texts.product_name, &texts.version, &texts.copyright, &texts.comments,
          &texts.label1, &texts.label2, &texts.ok_button}) {
        *out << "\n  \"" << *text << "\"";
    }
}

// The initialisers follow the order of the fields in SeenTexts. All are strings, so two of them
// swapped would still compile and only fail in the comparisons.
SeenTexts ReadTexts(HWND about, const AboutBoxChildren& children) {
    return {TextOf(about),
            TextOf(children.product_name),
            TextOf(children.version),
            TextOf(children.copyright),
            TextOf(children.comments),
            TextOf(children.label1),
            TextOf(children.label2),
            TextOf(children.ok_button)};
}

// A std::string is made from a std::string_view only explicitly, so the braced texts below need
// the conversion spelled out.
std::string Setting(std::string_view value) { return std::string(value); }
// Wide, as the shell requests hold their texts.
std::wstring WideSetting(std::string_view value) { return platform::Wide(value); }

// Clicks a label with the mouse's left button.
void ClickLabel(HWND label) {
    ::SendMessageW(label, WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(2, 2));
    ::SendMessageW(label, WM_LBUTTONUP, 0, MAKELPARAM(2, 2));
}

// Objects at namespace scope in one source file are initialised from top to bottom, so this must
// stay above the author lines that are built from it.
const std::string kAuthor = Setting(kAuthorName);
const std::string kEnglishAuthorLine = "Author: " + kAuthor + ", May 2002";

// In the order of the fields of SeenTexts. The version, author and addresses come from the
// program's own constants, so a change of those needs no change here.
const SeenTexts kEnglishTexts = {
    "About Holovar",     "Holovar",  "Version " + std::string(kVersion),
    kEnglishAuthorLine,  "Contact:", Setting(kAuthorEmail),
    Setting(kSiteShown), "&OK"};

const SeenTexts kCzechTexts = {"O programu Holovar",
                               "Holovar",
                               "Verze " + std::string(kVersion),
                               "Autor: " + kAuthor + ", květen 2002",
                               "Kontakt:",
                               Setting(kAuthorEmail),
                               Setting(kSiteShown),
                               "&OK"};

// The value of pg is itself an address with a query, so its "?" and "=" are escaped as %3F and
// %3D: index.php receives title.php?id=holovar as one parameter.
const std::wstring kEnglishPage =
    WideSetting(kSiteAddress) + L"/index.php?pg=title.php%3Fid%3Dholovar";
// The "&" before lang is not escaped, so lang is a second parameter of index.php and not a part of
// the value of pg.
const std::wstring kCzechPage =
    WideSetting(kSiteAddress) + L"/index.php?pg=titul.php%3Fid%3Dholovar&lang=cz";

// One row of the language test. The last two members are references, so they must name objects
// that outlive the row, as the constants above do.
struct Language {
    const char* what;
    std::optional<std::u16string> current;  // the shipped file with this language; none: no file
    const SeenTexts& texts;
    const std::wstring& page;
};

// One running program goes through all the rows. That works because each opening of the About
// window reads the language file afresh.
TEST_F(AboutBoxTest, ShowsTheTextsOfTheLanguageAndOpensItsPage) {
    // The row without a file has to come first: a row never removes the file that an earlier one
    // wrote, so further down it would be tried with that file still there.
    const Language languages[] = {
        {"no language file", std::nullopt, kEnglishTexts, kEnglishPage},
        {"English", u"English", kEnglishTexts, kEnglishPage},
        {"Czech", u"Česky", kCzechTexts, kCzechPage},
        {"Czech in capitals, the same section", u"ČESKY", kCzechTexts, kCzechPage},
        // Only A to Z are lowered: a small č names another section, which the file lacks.
        {"Czech with a small č, not Czech", u"česky", kEnglishTexts, kEnglishPage},
    };
    TForm1& form = StartProgram();
    for (const Language& language : languages) {
        SCOPED_TRACE(language.what);
        if (language.current) WriteLanguageFile(ShippedLanguageFile(Cp1250(*language.current)));
        // Dropped for each row, so that the count of two below is of this opening alone.
        ShellRequests().clear();
        SeenTexts seen;
        // The order of the clicks decides the order of the requests: the e-mail link's is at index
        // 0 and the web link's at index 1.
        const HWND about = OpenAboutBox(form, [&](HWND window, const AboutBoxChildren& children) {
            seen = ReadTexts(window, children);
            ClickLabel(children.label1);
            ClickLabel(children.label2);
        });
        EXPECT_EQ(seen, language.texts);
        // ASSERT, since the two lines below index the list and would read past its end if a
        // request were missing.
        ASSERT_EQ(ShellRequests().size(), 2u);
        const ShellRequest& mail = ShellRequests()[0];
        const ShellRequest& page = ShellRequests()[1];
        EXPECT_EQ(mail.file, L"mailto:" + WideSetting(kAuthorEmail));
        EXPECT_EQ(page.file, language.page);
        for (const ShellRequest& request : ShellRequests()) {
            // The window is destroyed by now, so its handle serves only as a value to compare with
            // the recorded owner.
            EXPECT_EQ(request.owner, about);
            EXPECT_EQ(request.verb, L"open");
            // Nothing at all was passed, which differs from an empty string.
            EXPECT_EQ(request.parameters, std::nullopt);
            EXPECT_EQ(request.directory, std::nullopt);
            EXPECT_EQ(request.show, SW_SHOWNORMAL);
        }
    }
    // The links' pages ask for nothing of the program: no box, no error.
    EXPECT_TRUE(watcher_.Boxes().empty());
}

// The language file appears while the program is running, between two openings. The second must
// show it, while the main window keeps the texts it started with.
TEST_F(AboutBoxTest, EachOpeningIsANewWindowThatReadsTheLanguageFileAgain) {
    TForm1& form = StartProgram();
    std::string first_title;
    OpenAboutBox(form, [&](HWND about, const AboutBoxChildren&) { first_title = TextOf(about); });
    EXPECT_EQ(first_title, "About Holovar");

    WriteLanguageFile(ShippedLanguageFile(Cp1250(u"Česky")));
    SeenTexts second;
    OpenAboutBox(form, [&](HWND about, const AboutBoxChildren& children) {
        second = ReadTexts(about, children);
        ClickLabel(children.label2);
    });
    EXPECT_EQ(second, kCzechTexts);
    // Just one, as only the web link was clicked, and only in the second opening.
    ASSERT_EQ(ShellRequests().size(), 1u);
    EXPECT_EQ(ShellRequests()[0].file, kCzechPage);
    // The main window read its texts once, at start.
    EXPECT_EQ(form.AboutBut.Text(), "&About");
}

// A way of closing the About window.
struct Closing {
    const char* what;
    // Takes the place of ClickOK and runs after the test has looked at the window.
    AboutBoxAction close;
};

TEST_F(AboutBoxTest, EnterOKEscAndTheCloseButtonCloseItAndTheMainWindowTakesInputAgain) {
    // The keys are posted so that they pass through the message loop, where dialogs turn Enter and
    // Esc into commands. A sent key would go straight to the button's window procedure and skip
    // that step.
    const Closing closings[] = {
        {"Enter",
         // To the OK button, which has the focus, as the keyboard sends it.
         [](HWND, const AboutBoxChildren& children) {
             ::PostMessageW(children.ok_button, WM_KEYDOWN, VK_RETURN, 1);
         }},
        {"the OK button", &ClickOK},
        {"Esc",
         [](HWND, const AboutBoxChildren& children) {
             ::PostMessageW(children.ok_button, WM_KEYDOWN, VK_ESCAPE, 1);
         }},
        {"the close button",
         [](HWND about, const AboutBoxChildren&) {
             ::PostMessageW(about, WM_SYSCOMMAND, SC_CLOSE, 0);
         }},
    };
    TForm1& form = StartProgram();
    for (const Closing& closing : closings) {
        SCOPED_TRACE(closing.what);
        // Starts as the opposite of what is expected, so the check below cannot pass unless the
        // callback has set it.
        bool main_window_enabled = true;
        HWND focus = nullptr;
        HWND ok_button = nullptr;
        const HWND about = OpenAboutBox(
            form,
            [&](HWND, const AboutBoxChildren& children) {
                // Noted while the window is open, since the main window is enabled again by the
                // time OpenAboutBox returns.
                main_window_enabled = ::IsWindowEnabled(form.Handle()) != FALSE;
                focus = ::GetFocus();
                ok_button = children.ok_button;
            },
            closing.close);
        EXPECT_FALSE(main_window_enabled);
        EXPECT_EQ(focus, ok_button);
        EXPECT_FALSE(::IsWindow(about)) << "the About window is destroyed once closed";
        EXPECT_TRUE(::IsWindowEnabled(form.Handle()));
        // Windows passes over a disabled window when it picks the next one to activate, so this
        // also shows that the main window was enabled in time.
        EXPECT_EQ(::GetActiveWindow(), form.Handle());
    }
    EXPECT_TRUE(ShellRequests().empty());
}

// The control keeps its font: WM_GETFONT only lends the handle, and GetObjectW copies the
// description, so there is nothing to delete. For a control without a font of its own the result
// stays all zeros.
LOGFONTW FontOf(HWND window) {
    LOGFONTW font{};
    ::GetObjectW(reinterpret_cast<HFONT>(::SendMessageW(window, WM_GETFONT, 0, 0)), sizeof(font),
                 &font);
    return font;
}

// The text colour that the About window gives a label.
COLORREF TextColourOf(HWND about, HWND label) {
    // A static control asks its parent for colours with WM_CTLCOLORSTATIC when it paints. The same
    // question is put here with a scratch device context, whose text colour starts as black, so a
    // label that the window leaves alone gives RGB(0, 0, 0).
    const HDC dc = ::CreateCompatibleDC(nullptr);
    ::SendMessageW(about, WM_CTLCOLORSTATIC, reinterpret_cast<WPARAM>(dc),
                   reinterpret_cast<LPARAM>(label));
    const COLORREF colour = ::GetTextColor(dc);
    ::DeleteDC(dc);
    return colour;
}

SIZE SizeOf(HWND window) {
    const RECT bounds = ClientBounds(window);
    return {bounds.right - bounds.left, bounds.bottom - bounds.top};
}

// The colour on the screen at `point` of a window's client area.
COLORREF PixelOf(HWND window, POINT point) {
    // The context's origin is the top left corner of the client area, so `point` needs no
    // conversion. GetPixel gives CLR_INVALID for a point outside the visible part.
    const HDC dc = ::GetDC(window);
    const COLORREF colour = ::GetPixel(dc, point.x, point.y);
    ::ReleaseDC(window, dc);
    return colour;
}

LONG_PTR StyleOf(HWND window) { return ::GetWindowLongPtrW(window, GWL_STYLE); }

TEST_F(AboutBoxTest, IsAFixedCentredDialogWithThePanelTheIconTheGreenNameAndBlueLinks) {
    TForm1& form = StartProgram();
    OpenAboutBox(form, [&](HWND about, const AboutBoxChildren& children) {
        const int dpi = forms::ScreenDpi(about);
        // Takes a length of the design and gives it in pixels at the window's resolution.
        const auto scaled = [dpi](int length) { return forms::ScaleToDpi(length, dpi); };
        for (const HWND child : {children.panel, children.icon, children.product_name,
                                 children.version, children.copyright, children.comments,
                                 children.label1, children.label2, children.ok_button}) {
            EXPECT_NE(child, nullptr) << "a component is not where the layout puts it";
        }

        RECT client{};
        ::GetClientRect(about, &client);
        // A client rectangle starts at 0, 0, so its right and bottom are the width and height.
        EXPECT_EQ(client.right, scaled(367));
        EXPECT_EQ(client.bottom, scaled(262));
        const LONG_PTR style = StyleOf(about);
        EXPECT_TRUE(style & WS_SYSMENU);
        // The masked value is zero only when none of the three bits is set, so one check rules out
        // all of them.
        EXPECT_FALSE(style & (WS_MINIMIZEBOX | WS_MAXIMIZEBOX | WS_THICKFRAME));
        EXPECT_TRUE(::GetWindowLongPtrW(about, GWL_EXSTYLE) & WS_EX_DLGMODALFRAME);
        RECT frame{};
        ::GetWindowRect(about, &frame);
        MONITORINFO monitor{};
        monitor.cbSize = sizeof(monitor);
        ::GetMonitorInfoW(::MonitorFromWindow(about, MONITOR_DEFAULTTOPRIMARY), &monitor);
        // The sum of two edges is twice the centre, which avoids halves. An odd remainder leaves a
        // difference of 1: a window 375 wide on a work area from 0 to 1920 starts at 772 and ends
        // at 1147, a sum of 1919 against 1920.
        EXPECT_LE(std::abs(frame.left + frame.right - monitor.rcWork.left - monitor.rcWork.right),
                  1);
        EXPECT_LE(std::abs(frame.top + frame.bottom - monitor.rcWork.top - monitor.rcWork.bottom),
                  1);

        // The panel, with its lowered outer and raised inner bevel, lies beneath the rest.
        EXPECT_EQ(StyleOf(children.panel) & SS_TYPEMASK, SS_ETCHEDFRAME);
        EXPECT_EQ(SizeOf(children.panel).cx, scaled(346));
        EXPECT_EQ(SizeOf(children.panel).cy, scaled(198));
        // The next window in the z-order is the one below, so null means that the panel is at the
        // very bottom and covers none of the other components.
        EXPECT_EQ(::GetWindow(children.panel, GW_HWNDNEXT), nullptr);
        // On the window's background, inside and behind its labels.
        ::UpdateWindow(about);
        const COLORREF button_face = ::GetSysColor(COLOR_BTNFACE);
        // A point 16 and 18 design units in from the panel's right and lower edges, clear of its
        // bevel.
        EXPECT_EQ(PixelOf(children.panel, {scaled(330), scaled(180)}), button_face);
        const SIZE version = SizeOf(children.version);
        // The label's last pixel, in its own coordinates: its lower right corner.
        EXPECT_EQ(PixelOf(children.version, {version.cx - 1, version.cy - 1}), button_face);

        // The icon shows at its own size, whatever the resolution.
        EXPECT_EQ(SizeOf(children.icon).cx, 32);
        EXPECT_EQ(SizeOf(children.icon).cy, 32);
        EXPECT_EQ(StyleOf(children.icon) & SS_TYPEMASK, SS_ICON);
        // The style alone would not tell whether the control has an image, so it is asked for one.
        EXPECT_NE(::SendMessageW(children.icon, STM_GETICON, 0, 0), 0);

        const LOGFONTW name = FontOf(children.product_name);
        EXPECT_STREQ(name.lfFaceName, L"Arial Black");
        // A negative height asks for the height of the characters, a positive one for that of the
        // whole cell with its leading.
        EXPECT_EQ(name.lfHeight, -scaled(17));
        EXPECT_EQ(name.lfWeight, FW_BOLD);
        EXPECT_TRUE(name.lfUnderline);
        EXPECT_EQ(TextColourOf(about, children.product_name), RGB(0, 128, 0));
        for (const HWND link : {children.label1, children.label2}) {
            const LOGFONTW font = FontOf(link);
            EXPECT_STREQ(font.lfFaceName, L"MS Sans Serif");
            EXPECT_EQ(font.lfHeight, -scaled(14));
            EXPECT_EQ(font.lfWeight, FW_NORMAL);
            EXPECT_FALSE(font.lfUnderline);
            EXPECT_EQ(TextColourOf(about, link), RGB(0, 0, 255));
        }
        for (const HWND label : {children.version, children.copyright, children.comments}) {
            EXPECT_STREQ(FontOf(label).lfFaceName, L"MS Sans Serif");
            EXPECT_EQ(FontOf(label).lfHeight, -scaled(14));
        }
        // SS_LEFT is zero, so no bit can be tested for it: the type has to be masked out and
        // compared whole.
        EXPECT_EQ(StyleOf(children.comments) & SS_TYPEMASK, SS_LEFT) << "the contact label wraps";

        // The default button, which Enter presses.
        EXPECT_EQ(StyleOf(children.ok_button) & BS_TYPEMASK, BS_DEFPUSHBUTTON);
        EXPECT_EQ(SizeOf(children.ok_button).cx, scaled(92));
        EXPECT_EQ(SizeOf(children.ok_button).cy, scaled(30));
        // The button's style gives it its look, but the dialog's default id decides what Enter
        // presses. DM_GETDEFID returns that id in the low word and a flag in the high one.
        EXPECT_EQ(LOWORD(::SendMessageW(about, DM_GETDEFID, 0, 0)),
                  ::GetDlgCtrlID(children.ok_button));
    });
}

// Where the e-mail link is against its designed place.
enum class LinkPlace {
    kDesigned,      // the label ends well before it
    kPastDesigned,  // the label reaches beyond it
    kEither,        // the font decides
};

struct ContactLabel {
    const char* what;
    std::optional<std::string> language_file;  // none: no language file
    LinkPlace place;
};

TEST_F(AboutBoxTest, EachLinkStartsAfterTheContactLabelWhateverItsText) {
    // The row without a file comes first here too, before any row has written one. In the last row
    // the key is there with an empty value, so the label has no width to push the link on.
    const ContactLabel labels[] = {
        {"built in", std::nullopt, LinkPlace::kEither},
        {"Czech", ShippedLanguageFile(Cp1250(u"Česky")), LinkPlace::kEither},
        {"Slovak", ShippedLanguageFile("Slovensky"), LinkPlace::kEither},
        {"a long text",
         Cp1250(u"[Language]\r\nCurrent=Dlouhý\r\n[Dlouhý]\r\n"
                u"AboutCnt=Kontaktní adresa autora\r\n"),
         LinkPlace::kPastDesigned},
        {"an empty text", "[Language]\r\nCurrent=Empty\r\n[Empty]\r\nAboutCnt=\r\n",
         LinkPlace::kDesigned},
    };
    TForm1& form = StartProgram();
    for (const ContactLabel& label : labels) {
        SCOPED_TRACE(label.what);
        if (label.language_file) WriteLanguageFile(*label.language_file);
        OpenAboutBox(form, [&](HWND about, const AboutBoxChildren& children) {
            // An ASSERT in a lambda leaves only the lambda, so OpenAboutBox still goes on to close
            // the window.
            ASSERT_NE(children.label1, nullptr) << "no link on the contact label's line";
            ASSERT_NE(children.label2, nullptr) << "the web link is not below the e-mail link";
            const RECT contact = ClientBounds(children.comments);
            const RECT mail = ClientBounds(children.label1);
            // The right edge of a rectangle is one past its last pixel, so "greater" demands a
            // gap: with a right edge of 60 the label ends at pixel 59, and the link starts at 61
            // or later.
            EXPECT_GT(mail.left, contact.right) << TextOf(children.comments);
            EXPECT_EQ(ClientBounds(children.label2).left, mail.left);
            const int dpi = forms::ScreenDpi(about);
            const POINT designed = ScaledCorner(64, 128, dpi, ScaledCorner(10, 10, dpi));
            // The designed place is the least in every row. Rows whose outcome does not depend on
            // the font then say whether the link is exactly there or further on.
            EXPECT_GE(mail.left, designed.x);
            if (label.place == LinkPlace::kDesigned) {
                EXPECT_EQ(mail.left, designed.x);
            } else if (label.place == LinkPlace::kPastDesigned) {
                EXPECT_GT(mail.left, designed.x);
            }
        });
    }
}

// True only with both the weight and the underline, so its negation already holds when one of them
// is gone.
bool IsBold(HWND label) {
    const LOGFONTW font = FontOf(label);
    return font.lfWeight == FW_BOLD && font.lfUnderline;
}

// Moves the real pointer to the middle of `bounds`, which must be in screen coordinates.
void PointAt(const RECT& bounds) {
    ::SetCursorPos((bounds.left + bounds.right) / 2, (bounds.top + bounds.bottom) / 2);
}

RECT ScreenBounds(HWND window) {
    RECT bounds{};
    ::GetWindowRect(window, &bounds);
    return bounds;
}

TEST_F(AboutBoxTest, ALinkTurnsBoldUnderThePointerAndPlainWhenItLeavesTheOtherUntouched) {
    TForm1& form = StartProgram();
    OpenAboutBox(form, [&](HWND about, const AboutBoxChildren& children) {
        // Each link takes a turn as the one pointed at, with the other as the one that must not
        // change.
        const std::pair<HWND, HWND> links[] = {{children.label1, children.label2},
                                               {children.label2, children.label1}};
        for (const auto& [link, other] : links) {
            SCOPED_TRACE(TextOf(link));
            // Both sizes are taken before the pointer moves. In the second round this relies on
            // the first having ended with the pointer off the links and the text plain again.
            const SIZE plain = SizeOf(link);
            const SIZE other_plain = SizeOf(other);
            PointAt(ScreenBounds(link));
            // The pointer's move reaches the window only as messages, so they have to be handled
            // until the font changes.
            ASSERT_TRUE(HandleEventsUntil(application_, [&] { return IsBold(link); }));
            EXPECT_GT(SizeOf(link).cx, plain.cx) << "the link grows with its bold text";
            // A system cursor is shared, so loading it again gives the same handle and the two can
            // be compared.
            EXPECT_EQ(::GetCursor(), ::LoadCursorW(nullptr, IDC_HAND));
            EXPECT_FALSE(IsBold(other));
            EXPECT_EQ(SizeOf(other).cx, other_plain.cx);

            // Off the links, onto the window beside the OK button.
            RECT beside = ScreenBounds(children.ok_button);
            ::OffsetRect(&beside, -(beside.right - beside.left), 0);
            // The button's rectangle moved left by its own width: a button from 200 to 292 gives
            // 108 to 200, and the pointer goes to 154.
            PointAt(beside);
            ASSERT_TRUE(HandleEventsUntil(application_, [&] { return !IsBold(link); }));
            // Checked by itself, since the wait above would also end with the weight gone and the
            // underline still there.
            EXPECT_FALSE(FontOf(link).lfUnderline);
            EXPECT_EQ(SizeOf(link).cx, plain.cx);
            EXPECT_FALSE(IsBold(other));
        }
        EXPECT_TRUE(::IsWindowVisible(about));
    });
    EXPECT_TRUE(ShellRequests().empty()) << "hovering opens nothing";
}

}  // namespace
}  // namespace holovar
