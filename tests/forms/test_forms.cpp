// The layouts of the test forms, at 120 pixels per inch.
#include "tests/forms/test_forms.h"

#include <stdexcept>

#include "resources/resource_ids.h"

namespace holovar {

namespace {

using forms::kFitText;

// Shared by the three forms, and used by each component whose look gives no font of its own.
constexpr forms::FontLayout kFormFont = {.face = "MS Sans Serif", .height = 14};

// Bounds are left, top, width and height. The tick box is only 120 wide so that its text has to
// wrap, and the & before T makes Alt+T its access key.
constexpr forms::ComponentLayout<HostForm> kHostComponents[] = {
    {.component = &HostForm::OpenBut, .bounds = {8, 8, 93, 31}, .tab_order = 0, .text = "&Open"},
    {.component = &HostForm::TickBox,
     .bounds = {8, 48, 120, 40},
     .tab_order = 1,
     .text = "&Tick a box whose text takes two lines"},
};

constexpr forms::FormLayout<HostForm> kHostLayout = {
    .caption = "Host",
    .border = forms::BorderStyle::kSingle,
    .client_width = 200,
    .client_height = 100,
    .font = kFormFont,
    .components = kHostComponents,
};

// Bold and underline are left out here, since the mouse handlers add and remove them.
constexpr forms::ComponentLook kLinkLook = {
    .colour = forms::Rgb{0, 0, 255},
    .hand_cursor = true,
};

// Both links can share these handlers because each is passed the label it was raised by. Link1
// lists them again to add a click.
constexpr forms::ComponentEvents<TestBox> kLinkEvents = {
    .on_mouse_move = &TestBox::LinkMouseMove,
    .on_mouse_leave = &TestBox::LinkMouseLeave,
};

// Components with a parent are placed from the panel's corner, the others from the form's: Link1
// at 64 in a panel at 10 lies at 74. kFitText leaves a size to the text; Wrapped gives its width
// and fits only its height. OKButton has tab order 0, so it gets the focus first although FailBut
// stands to its left.
constexpr forms::ComponentLayout<TestBox> kBoxComponents[] = {
    {.component = &TestBox::Panel1, .bounds = {10, 10, 346, 198}},
    {.component = &TestBox::Icon1,
     .bounds = {38, 30, 32, 32},
     .parent = &TestBox::Panel1,
     .look = {.icon_resource = IDI_PROGRAM}},
    {.component = &TestBox::Title,
     .bounds = {108, 20, kFitText, kFitText},
     .text = "Holovar",
     .parent = &TestBox::Panel1,
     .look = {.font = forms::FontLayout{"Arial Black", 17, {.bold = true, .underline = true}},
              .colour = forms::Rgb{0, 128, 0}}},
    {.component = &TestBox::Wrapped,
     .bounds = {10, 60, 90, kFitText},
     .text = "A text long enough to take several lines",
     .parent = &TestBox::Panel1,
     .look = {.word_wrap = true}},
    {.component = &TestBox::Link1,
     .bounds = {64, 128, kFitText, kFitText},
     .text = "holovar@example.org",
     .events = {.on_click = &TestBox::Link1Click,
                .on_mouse_move = &TestBox::LinkMouseMove,
                .on_mouse_leave = &TestBox::LinkMouseLeave},
     .parent = &TestBox::Panel1,
     .look = kLinkLook},
    {.component = &TestBox::Link2,
     .bounds = {64, 152, kFitText, kFitText},
     .text = "https://holovar.example.org",
     .events = kLinkEvents,
     .parent = &TestBox::Panel1,
     .look = kLinkLook},
    {.component = &TestBox::OKButton,
     .bounds = {137, 222, 92, 30},
     .tab_order = 0,
     .text = "&OK",
     .look = {.is_default = true, .modal_result = forms::ModalResult::kOk}},
    {.component = &TestBox::FailBut,
     .bounds = {10, 222, 92, 30},
     .tab_order = 1,
     .text = "&Fail",
     .events = {.on_click = &TestBox::FailButClick}},
};

constexpr forms::FormLayout<TestBox> kBoxLayout = {
    .caption = "Test box",
    .border = forms::BorderStyle::kDialog,
    .client_width = 367,
    .client_height = 262,
    .font = kFormFont,
    .components = kBoxComponents,
    .on_create = &TestBox::FormCreate,
};

// A button with a change event, the one binding here that must be refused.
constexpr forms::ComponentLayout<MisboundForm> kMisboundComponents[] = {
    {.component = &MisboundForm::Button1,
     .bounds = {8, 8, 93, 31},
     .tab_order = 0,
     .events = {.on_change = &MisboundForm::Button1Change}},
};

constexpr forms::FormLayout<MisboundForm> kMisboundLayout = {
    .caption = "Misbound",
    .border = forms::BorderStyle::kSingle,
    .client_width = 200,
    .client_height = 100,
    .font = kFormFont,
    .components = kMisboundComponents,
};

}  // namespace

HostForm::HostForm(forms::Application& application) : Form(application) {
    CreateFromLayout(*this, kHostLayout);
}

// The members are built before this body runs, so the layout can reach the components and
// FormCreate can already add to events.
TestBox::TestBox(forms::Application& application) : Form(application) {
    CreateFromLayout(*this, kBoxLayout);
}

// Makes the first entry in events, which the tests count on.
void TestBox::FormCreate() { events.push_back("create " + Caption()); }

void TestBox::Link1Click() { events.push_back("click Link1"); }

void TestBox::LinkMouseMove(forms::Label& sender) {
    // The bold style doubles as the mark that the pointer is already on the link, so repeated
    // moves are neither recorded nor restyled.
    if (sender.Style().bold) return;
    events.push_back("move " + sender.Text());
    sender.SetFontStyle({.bold = true, .underline = true});
}

void TestBox::LinkMouseLeave(forms::Label& sender) {
    events.push_back("leave " + sender.Text());
    // Clearing the style also clears that mark, so the next move onto the link counts as a new
    // one.
    sender.SetFontStyle({});
}

// What failure throws is not caught here but goes on to the form layer, which shows the error box.
void TestBox::FailButClick() { failure(); }

MisboundForm::MisboundForm(forms::Application& application) : Form(application) {
    CreateFromLayout(*this, kMisboundLayout);
}

// Needed only so that the layout can take its address.
void MisboundForm::Button1Change() {}

}  // namespace holovar
