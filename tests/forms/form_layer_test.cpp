// The form layer's pieces that the main window does not show: panels, images, styled labels,
// links that react to the pointer, modal showing with its keys, errors of handlers, and
// layouts that bind an event their component does not raise.
#include <gtest/gtest.h>

#include <exception>
#include <functional>
#include <new>
#include <stdexcept>
#include <string>
#include <vector>

#include "forms/dpi.h"
#include "forms/message_box.h"
#include "platform/win32.h"
#include "platform/win32_text.h"
#include "tests/forms/dialog_watcher.h"
#include "tests/forms/failing_allocation.h"
#include "tests/forms/handle_events.h"
#include "tests/forms/test_forms.h"
#include "tests/forms/timed_steps.h"

namespace holovar {
namespace {

using forms::ModalResult;

// Gives a window's place in its parent window's client area. MapWindowPoints from nullptr converts
// screen coordinates, and its count of 2 takes the RECT as two points, both corners.
RECT ClientBounds(HWND child) {
    RECT bounds{};
    ::GetWindowRect(child, &bounds);
    ::MapWindowPoints(nullptr, ::GetParent(child), reinterpret_cast<POINT*>(&bounds), 2);
    return bounds;
}

// The outer size in pixels, any border included.
SIZE SizeOf(HWND window) {
    RECT bounds{};
    ::GetWindowRect(window, &bounds);
    return {bounds.right - bounds.left, bounds.bottom - bounds.top};
}

// The control lends its font handle, so nothing is deleted here. A control with no font set
// answers null, and the LOGFONTW then stays all zero.
LOGFONTW FontOf(HWND window) {
    LOGFONTW font{};
    ::GetObjectW(reinterpret_cast<HFONT>(::SendMessageW(window, WM_GETFONT, 0, 0)), sizeof(font),
                 &font);
    return font;
}

// The member order matters: watcher_ keeps a reference to log_ and so comes after it, and is
// destroyed before it. Only one DialogWatcher may be active, which holds because each test builds
// its own fixture.
class FormLayerTest : public testing::Test {
  protected:
    FormLayerTest() {
        application_.SetTitle("Holovar");
        host_.Show();
    }
    ~FormLayerTest() override {
        // Takes a WM_QUIT left by the test out of the thread's queue. The next test runs on the
        // same thread, and its first message loop would end at once on finding it.
        MSG quit;
        ::PeekMessageW(&quit, nullptr, WM_QUIT, WM_QUIT, PM_REMOVE);
    }

    forms::Application application_;
    HostForm& host_ = application_.CreateForm<HostForm>();
    EventLog log_;
    DialogWatcher watcher_{log_};
};

TEST_F(FormLayerTest, APanelsComponentsArePlacedInItAndItLiesBeneathThem) {
    TestBox box(application_);
    const int dpi = box.Dpi();
    // Each length is scaled by itself and the results are added, because rounding may make
    // scaled(10) + scaled(38) differ from scaled(48).
    const auto scaled = [&](int length) { return forms::ScaleToDpi(length, dpi); };
    const RECT panel = ClientBounds(box.Panel1.Handle());
    EXPECT_EQ(panel.left, scaled(10));
    EXPECT_EQ(panel.right - panel.left, scaled(346));
    // The icon is laid out at 38, 30 inside a panel at 10, 10, so its expected place in the form
    // is 48, 40 before scaling.
    const RECT icon = ClientBounds(box.Icon1.Handle());
    EXPECT_EQ(icon.left, scaled(10) + scaled(38));
    EXPECT_EQ(icon.top, scaled(10) + scaled(30));
    const RECT link = ClientBounds(box.Link2.Handle());
    EXPECT_EQ(link.left, scaled(10) + scaled(64));
    EXPECT_EQ(link.top, scaled(10) + scaled(152));
    // GW_CHILD gives the topmost child and GW_HWNDLAST the lowest sibling. The panel and its
    // components are thus siblings, all children of the form, and the panel has to be last or it
    // would cover them.
    EXPECT_EQ(::GetWindow(box.Handle(), GW_CHILD), box.Icon1.Handle());
    EXPECT_EQ(::GetWindow(box.Icon1.Handle(), GW_HWNDLAST), box.Panel1.Handle());
    RECT client{};
    ::GetClientRect(box.Handle(), &client);
    EXPECT_EQ(client.right, scaled(367));
    EXPECT_EQ(client.bottom, scaled(262));
}

TEST_F(FormLayerTest, AnImageShowsItsIconAtItsSizeAndKeepsASizeGivenInPixels) {
    TestBox box(application_);
    const int scaled = forms::ScaleToDpi(32, box.Dpi());
    EXPECT_EQ(SizeOf(box.Icon1.Handle()).cx, scaled);
    // Measures the icon the control really holds, not the control's window; 0 means there is no
    // icon, and is written 0L because both returns must have the type of bmWidth, a LONG.
    const auto icon_width = [&] {
        const auto icon =
            reinterpret_cast<HICON>(::SendMessageW(box.Icon1.Handle(), STM_GETICON, 0, 0));
        ICONINFO info{};
        if (icon == nullptr || !::GetIconInfo(icon, &info)) return 0L;
        // The mask is measured because a monochrome icon has no colour bitmap. GetIconInfo makes
        // new bitmaps for its caller, so both are deleted here.
        BITMAP mask{};
        ::GetObjectW(info.hbmMask, sizeof(mask), &mask);
        ::DeleteObject(info.hbmMask);
        if (info.hbmColor != nullptr) ::DeleteObject(info.hbmColor);
        return mask.bmWidth;
    };
    EXPECT_EQ(icon_width(), scaled);
    // SetSize takes pixels, so 32 stays 32 at any resolution, whereas the layout's 32 was scaled.
    // The icon is measured again since a resized window alone would not show that the icon
    // followed.
    box.Icon1.SetSize(32, 32);
    EXPECT_EQ(SizeOf(box.Icon1.Handle()).cx, 32);
    EXPECT_EQ(SizeOf(box.Icon1.Handle()).cy, 32);
    EXPECT_EQ(icon_width(), 32);
}

TEST_F(FormLayerTest, ALabelHasItsOwnFontAndColourAndFitsItsText) {
    TestBox box(application_);
    const LOGFONTW title = FontOf(box.Title.Handle());
    EXPECT_STREQ(title.lfFaceName, L"Arial Black");
    // A negative lfHeight asks for a character height rather than a cell height, hence the minus
    // sign.
    EXPECT_EQ(title.lfHeight, -forms::ScaleToDpi(17, box.Dpi()));
    EXPECT_EQ(title.lfWeight, FW_BOLD);
    EXPECT_TRUE(title.lfUnderline);
    // Link1's look names no font, so it has the form's.
    EXPECT_STREQ(FontOf(box.Link1.Handle()).lfFaceName, L"MS Sans Serif");

    // The form is sent the message a static control sends its parent before painting. The form
    // sets the text colour on the device context it is given, so a memory one is enough to read
    // the colour back without painting.
    const HDC dc = ::CreateCompatibleDC(nullptr);
    ::SendMessageW(box.Handle(), WM_CTLCOLORSTATIC, reinterpret_cast<WPARAM>(dc),
                   reinterpret_cast<LPARAM>(box.Title.Handle()));
    EXPECT_EQ(::GetTextColor(dc), RGB(0, 128, 0));
    ::SendMessageW(box.Handle(), WM_CTLCOLORSTATIC, reinterpret_cast<WPARAM>(dc),
                   reinterpret_cast<LPARAM>(box.Link1.Handle()));
    EXPECT_EQ(::GetTextColor(dc), RGB(0, 0, 255));
    ::DeleteDC(dc);

    // A label that grows with its text, and one wrapped at its width.
    const LONG width = SizeOf(box.Link1.Handle()).cx;
    // The new text has 28 characters against 19, so a label that fits its text must widen.
    box.Link1.SetText("holovar-and-more@example.org");
    EXPECT_GT(SizeOf(box.Link1.Handle()).cx, width);
    // Wrapped keeps its width of 90 and grows downwards. Link2 is one line in the same font, so
    // more than twice its height means at least three lines.
    EXPECT_EQ(SizeOf(box.Wrapped.Handle()).cx, forms::ScaleToDpi(90, box.Dpi()));
    EXPECT_GT(SizeOf(box.Wrapped.Handle()).cy, 2 * SizeOf(box.Link2.Handle()).cy);
}

TEST_F(FormLayerTest, ALinkTurnsBoldUnderThePointerAndPlainWhenItLeavesTheOtherUntouched) {
    TestBox box(application_);
    box.Show();
    // Taken before the pointer moves, as the bold text makes the label wider; the same width must
    // return once the pointer leaves.
    const SIZE plain = SizeOf(box.Link1.Handle());
    RECT link{};
    ::GetWindowRect(box.Link1.Handle(), &link);
    ::SetCursorPos((link.left + link.right) / 2, (link.top + link.bottom) / 2);
    // The real pointer is moved, so the box must be visible, and the change comes only as the
    // messages are handled.
    ASSERT_TRUE(HandleEventsUntil(application_, [&] { return box.Link1.Style().bold; }));
    EXPECT_TRUE(box.Link1.Style().underline);
    EXPECT_TRUE(FontOf(box.Link1.Handle()).lfUnderline);
    EXPECT_EQ(FontOf(box.Link1.Handle()).lfWeight, FW_BOLD);
    EXPECT_GT(SizeOf(box.Link1.Handle()).cx, plain.cx);
    EXPECT_FALSE(box.Link2.Style().bold);
    EXPECT_EQ(::GetCursor(), ::LoadCursorW(nullptr, IDC_HAND));

    // A point 5 pixels in from the form's lower left corner lies outside both links.
    RECT form{};
    ::GetWindowRect(box.Handle(), &form);
    ::SetCursorPos(form.left + 5, form.bottom - 5);
    ASSERT_TRUE(HandleEventsUntil(application_, [&] { return !box.Link1.Style().bold; }));
    EXPECT_FALSE(box.Link1.Style().underline);
    EXPECT_EQ(SizeOf(box.Link1.Handle()).cx, plain.cx);
    EXPECT_FALSE(box.Link2.Style().bold);
    // Several mouse messages may arrive while the pointer is on the link, but only one move is
    // recorded, because LinkMouseMove returns early once the label is bold.
    EXPECT_EQ(box.events, (std::vector<std::string>{"create Test box", "move holovar@example.org",
                                                    "leave holovar@example.org"}));
}

TEST_F(FormLayerTest, AClickOnALinkRunsItsHandler) {
    TestBox box(application_);
    box.Show();
    ::PostMessageW(box.Link1.Handle(), WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(2, 2));
    ::PostMessageW(box.Link1.Handle(), WM_LBUTTONUP, 0, MAKELPARAM(2, 2));
    // FormCreate has already recorded one event, so the click is the second.
    ASSERT_TRUE(HandleEventsUntil(application_, [&] { return box.events.size() > 1; }));
    EXPECT_EQ(box.events.back(), "click Link1");
}

// Each way of closing a modal box, and the result it gives.
struct Closing {
    const char* what;
    std::function<void(TestBox&)> close;
    ModalResult result;
};

// ShowModal returns only when the box closes, so whatever must be seen or done meanwhile is a
// timed step run by the box's own loop. No answer is queued in watcher_, so it does not look for
// forms and leaves the closing to the step.
TEST_F(FormLayerTest, AModalBoxKeepsTheMainWindowFromInputUntilItCloses) {
    const Closing closings[] = {
        {"Enter",
         [](TestBox& box) { ::PostMessageW(box.OKButton.Handle(), WM_KEYDOWN, VK_RETURN, 1); },
         ModalResult::kOk},
        {"the OK button",
         [](TestBox& box) { ::PostMessageW(box.OKButton.Handle(), BM_CLICK, 0, 0); },
         ModalResult::kOk},
        {"Esc",
         [](TestBox& box) { ::PostMessageW(box.OKButton.Handle(), WM_KEYDOWN, VK_ESCAPE, 1); },
         ModalResult::kCancel},
        {"the close button",
         [](TestBox& box) { ::PostMessageW(box.Handle(), WM_SYSCOMMAND, SC_CLOSE, 0); },
         ModalResult::kCancel},
    };
    for (const Closing& closing : closings) {
        SCOPED_TRACE(closing.what);
        TestBox box(application_);
        // Both start at values that the checks below refuse, so a step that did not run cannot
        // pass.
        bool host_enabled = true;
        HWND focus = nullptr;
        // Declared inside the loop so that it is destroyed after each closing: a second TimedSteps
        // while one is active throws.
        const TimedSteps steps({[&] {
            host_enabled = ::IsWindowEnabled(host_.Handle()) != FALSE;
            focus = ::GetFocus();
            // Each closing posts its message, so the step returns first and the key presses pass
            // through the modal loop, where they are turned into a button's action.
            closing.close(box);
        }});
        EXPECT_EQ(box.ShowModal(), closing.result);
        EXPECT_FALSE(host_enabled);
        EXPECT_EQ(focus, box.OKButton.Handle()) << "the first in tab order";
        EXPECT_TRUE(::IsWindowEnabled(host_.Handle()));
        EXPECT_FALSE(::IsWindowVisible(box.Handle()));
    }
}

TEST_F(FormLayerTest, AnErrorInAHandlerGoesToTheErrorBoxAndTheFormGoesOn) {
    TestBox box(application_);
    box.Show();
    ::SendMessageW(box.FailBut.Handle(), BM_CLICK, 0, 0);
    // The click returns only after the error box has closed: the watcher's timer runs in the box's
    // loop, logs it and presses OK. The exception's text has no full stop, but the box's has one.
    EXPECT_EQ(log_, (EventLog{"box Holovar: The handler failed."}));
    ASSERT_EQ(watcher_.Boxes().size(), 1u);
    // LoadIconW gives a shared handle for a system icon, so equal handles mean the same icon.
    EXPECT_EQ(watcher_.Boxes()[0].icon, ::LoadIconW(nullptr, IDI_ERROR));
    ::SendMessageW(box.FailBut.Handle(), BM_CLICK, 0, 0);
    EXPECT_EQ(watcher_.Boxes().size(), 2u);
}

// An error whose text is longer than a string keeps without memory of its own.
class ErrorWithALongText : public std::exception {
  public:
    // A literal of 36 characters: returning it allocates nothing, but copying it into a
    // std::string does.
    const char* what() const noexcept override { return "A failure with a text of some length"; }
};

TEST_F(FormLayerTest, OutOfMemoryTheErrorBoxSaysSoWithATextThatTakesNoMemory) {
    TestBox box(application_);
    box.Show();
    box.failure = [] { throw std::bad_alloc(); };
    ::SendMessageW(box.FailBut.Handle(), BM_CLICK, 0, 0);
    // Memory runs out while the error box's text is made.
    box.failure = [] {
        // Armed just before the throw, so that the next allocation is the one for the box's text.
        // The request is used up by that failure, and the watcher can allocate again when it logs
        // the box.
        test_support::FailNextAllocation();
        throw ErrorWithALongText();
    };
    ::SendMessageW(box.FailBut.Handle(), BM_CLICK, 0, 0);
    EXPECT_EQ(log_,
              (EventLog{"box Holovar: Not enough memory.", "box Holovar: Not enough memory."}));
    ASSERT_EQ(watcher_.Boxes().size(), 2u);
    EXPECT_EQ(watcher_.Boxes()[1].icon, ::LoadIconW(nullptr, IDI_ERROR));

    // With memory again, the form goes on and errors show their own texts.
    box.failure = [] { throw ErrorWithALongText(); };
    ::SendMessageW(box.FailBut.Handle(), BM_CLICK, 0, 0);
    ASSERT_EQ(log_.size(), 3u);
    EXPECT_EQ(log_[2], "box Holovar: A failure with a text of some length.");
}

TEST_F(FormLayerTest, ACheckBoxTicksAtAClickAndAtItsAccessKey) {
    forms::CheckBox& box = host_.TickBox;
    EXPECT_FALSE(box.Checked());
    // The layout's text needs two lines, which a check box shows only with this style.
    EXPECT_EQ(::GetWindowLongPtrW(box.Handle(), GWL_STYLE) & BS_MULTILINE, BS_MULTILINE);
    ::SendMessageW(box.Handle(), BM_CLICK, 0, 0);
    EXPECT_TRUE(box.Checked());
    // Alt+T, as the keyboard sends it to the window with the focus.
    ::SetFocus(host_.OpenBut.Handle());
    ::PostMessageW(::GetFocus(), WM_SYSCHAR, L't', 0x20000001);
    // The posted key is handled only when messages are, so the test waits for the tick to go. The
    // access key also moves the focus from OpenBut to the box.
    ASSERT_TRUE(HandleEventsUntil(application_, [&] { return !box.Checked(); }));
    EXPECT_EQ(::GetFocus(), box.Handle());
    box.SetChecked(true);
    EXPECT_TRUE(box.Checked());
    box.SetChecked(false);
    EXPECT_FALSE(box.Checked());
}

// An answer to the question, and what AskYesOrNo gives for it.
struct Answer {
    int button;
    bool yes;
};

TEST_F(FormLayerTest, AQuestionHasTheQuestionIconItsOwnerAndNoAsItsDefault) {
    for (const Answer answer : {Answer{IDYES, true}, Answer{IDNO, false}}) {
        SeenBox seen{};
        int focus = 0;
        LONG_PTR no_style = 0;
        // Replaces the default answer, which would press Yes both times. It runs while AskYesOrNo
        // waits, so the locals it captures are still alive, and it reads everything before the
        // button closes the box.
        watcher_.ThenAnswer([&](HWND box) {
            seen = ReadBox(box);
            focus = ::GetDlgCtrlID(::GetFocus());
            no_style = ::GetWindowLongPtrW(::GetDlgItem(box, IDNO), GWL_STYLE);
            PressButton(box, answer.button);
        });
        EXPECT_EQ(
            forms::AskYesOrNo(host_.Handle(), "dopis2.txt already exists. Replace it?", "Holovar"),
            answer.yes);
        EXPECT_TRUE(seen.question);
        EXPECT_EQ(seen.caption, "Holovar");
        EXPECT_EQ(seen.text, "dopis2.txt already exists. Replace it?");
        EXPECT_EQ(seen.icon, ::LoadIconW(nullptr, IDI_QUESTION));
        EXPECT_EQ(seen.owner, host_.Handle());
        // Enter presses No.
        EXPECT_EQ(focus, IDNO);
        // The button type is a number in the low bits, not a flag, so it is masked out and
        // compared whole.
        EXPECT_EQ(no_style & BS_TYPEMASK, BS_DEFPUSHBUTTON);
    }
}

TEST_F(FormLayerTest, ALayoutThatBindsAnEventItsComponentDoesNotRaiseIsRefused) {
    // The exception leaves the constructor, so no form comes to exist.
    EXPECT_THROW(MisboundForm form(application_), std::logic_error);
}

}  // namespace
}  // namespace holovar
