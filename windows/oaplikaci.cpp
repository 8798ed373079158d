// oaplikaci: the About window's layout, its texts from the language file, and its links.
#include "windows/oaplikaci.h"

#include <algorithm>

#include "forms/dpi.h"

#include "conversion/product_name.h"
#include "forms/form_layout.h"
#include "language/language_file.h"
#include "language/language_keys.h"
#include "platform/shell_open.h"
#include "resources/resource_ids.h"
#include "resources/version.h"
#include "windows/about_settings.h"

namespace holovar {

namespace {

using forms::kFitText;

constexpr forms::Rgb kGreen = {0, 128, 0};
constexpr forms::Rgb kBlue = {0, 0, 255};

// Face and height repeat those of kAboutBoxLayout's own font, so a change of the window's font has
// to be made here too if the links are to match the other labels.
constexpr forms::FontLayout kLinkFont = {.face = "MS Sans Serif", .height = 14};
// Label1MouseMove both sets this style and compares against it to tell whether the link is already
// highlighted.
constexpr forms::FontStyle kHoveredLink = {.bold = true, .underline = true};

constexpr forms::ComponentLook kLinkLook = {
    .font = kLinkFont,
    .colour = kBlue,
    .hand_cursor = true,
};

// The room between the contact label and the links that follow it, at 120 pixels per inch.
constexpr int kLinkGap = 6;

// The program's own icon is 32 × 32 pixels; FormCreate gives it that size again after the
// layout has been scaled.
constexpr int kIconSize = 32;

// At 120 pixels per inch; the components in Panel1 are placed within it. The texts that come
// from the language file, and the links, are set by FormCreate.
constexpr forms::ComponentLayout<TAboutBox> kAboutBoxComponents[] = {
    {.component = &TAboutBox::Panel1, .bounds = {10, 10, 346, 198}},
    {.component = &TAboutBox::ProgramIcon,
     .bounds = {38, 30, kIconSize, kIconSize},
     .parent = &TAboutBox::Panel1,
     .look = {.icon_resource = IDI_PROGRAM}},
    {.component = &TAboutBox::ProductName,
     .bounds = {108, 20, kFitText, kFitText},
     .text = kProductName,
     .parent = &TAboutBox::Panel1,
     .look = {.font = forms::FontLayout{.face = "Arial Black",
                                        .height = 17,
                                        .style = {.bold = true, .underline = true}},
              .colour = kGreen}},
    {.component = &TAboutBox::Version,
     .bounds = {108, 49, kFitText, kFitText},
     .parent = &TAboutBox::Panel1},
    {.component = &TAboutBox::Copyright,
     .bounds = {10, 98, kFitText, kFitText},
     .parent = &TAboutBox::Panel1},
    {.component = &TAboutBox::Comments,
     .bounds = {10, 128, kFitText, kFitText},
     .parent = &TAboutBox::Panel1,
     .look = {.word_wrap = true}},
    {.component = &TAboutBox::Label1,
     .bounds = {64, 128, kFitText, kFitText},
     .events = {.on_click = &TAboutBox::Label1Click,
                .on_mouse_move = &TAboutBox::Label1MouseMove,
                .on_mouse_leave = &TAboutBox::Label1MouseLeave},
     .parent = &TAboutBox::Panel1,
     .look = kLinkLook},
    {.component = &TAboutBox::Label2,
     .bounds = {64, 152, kFitText, kFitText},
     .events = {.on_click = &TAboutBox::Label2Click,
                .on_mouse_move = &TAboutBox::Label1MouseMove,
                .on_mouse_leave = &TAboutBox::Label1MouseLeave},
     .parent = &TAboutBox::Panel1,
     .look = kLinkLook},
    {.component = &TAboutBox::OKButton,
     .bounds = {137, 222, 92, 30},
     .tab_order = 0,
     .look = {.is_default = true, .modal_result = forms::ModalResult::kOk}},
};

// The caption here is the text built into the key; FormCreate replaces it with the one for the
// current language.
constexpr forms::FormLayout<TAboutBox> kAboutBoxLayout = {
    .caption = kAboutTitKey.built_in,
    .border = forms::BorderStyle::kDialog,
    .client_width = 367,
    .client_height = 262,
    .font = {.face = "MS Sans Serif", .height = 14},
    .components = kAboutBoxComponents,
    .on_create = &TAboutBox::FormCreate,
};

// The leading space separates the year from the month, which FormCreate puts directly before it:
// "May" gives "May 2002".
constexpr std::string_view kReleaseYear = " 2002";
constexpr std::string_view kCzechMonth = "květen";  // May
constexpr std::string_view kEnglishMonth = "May";

constexpr std::string_view kSitePage = "/index.php";
// The page's own "?" and "=" are escaped as %3F and %3D, so that pg carries "titul.php?id=holovar"
// as a single value. The bare "&" then starts a separate parameter, lang. Neither query has the
// leading "?", which Label2Click adds.
constexpr std::string_view kCzechPageQuery = "pg=titul.php%3Fid%3Dholovar&lang=cz";
constexpr std::string_view kEnglishPageQuery = "pg=title.php%3Fid%3Dholovar";

}  // namespace

// program_dir_ takes its own copy of the folder, and does so before the layout is applied, because
// FormCreate, which the layout binds, reads the language file from it.
TAboutBox::TAboutBox(forms::Application& application, std::string_view program_dir)
    : Form(application), program_dir_(program_dir) {
    CreateFromLayout(*this, kAboutBoxLayout);
}

void TAboutBox::FormCreate() {
    // The links show what the build's settings give.
    Label1.SetText(kAuthorEmail);
    Label2.SetText(kSiteShown);
    // The file read once for all the texts, as the window is made for each showing.
    const LanguageFile file(program_dir_);
    CurrentLanguage = file.CurrentLanguage();
    const std::string_view month = IsCzech(CurrentLanguage) ? kCzechMonth : kEnglishMonth;
    const auto text = [&](const LanguageKey& key) { return file.Text(CurrentLanguage, key); };
    SetCaption(text(kAboutTitKey));
    Version.SetText(text(kAboutVerKey) + " " + std::string(kVersion));
    Copyright.SetText(text(kAboutAtrKey) + ": " + std::string(kAuthorName) + ", " +
                      std::string(month) + std::string(kReleaseYear));
    Comments.SetText(text(kAboutCntKey) + ":");
    PlaceLinksAfterTheirLabel();
    OKButton.SetText(text(kAboutOKKey));
    ProgramIcon.SetSize(kIconSize, kIconSize);
}

void TAboutBox::PlaceLinksAfterTheirLabel() {
    // Where the label is short enough, the links keep their places; a wider font, a larger
    // resolution's rounding or a longer text moves them on.
    const forms::Bounds label = Comments.Placed();
    const int after_label = label.left + label.width + forms::ScaleToDpi(kLinkGap, Dpi());
    for (forms::Label* link : {&Label1, &Label2}) {
        link->SetLeft(std::max(link->Placed().left, after_label));
    }
}

// The mailto: scheme makes the shell hand the address to the user's mail program.
void TAboutBox::Label1Click() {
    platform::ShellOpen(Handle(), "mailto:" + std::string(kAuthorEmail));
}

void TAboutBox::Label2Click() {
    // As with the month, every language but Czech leads to the English page.
    const std::string_view query = IsCzech(CurrentLanguage) ? kCzechPageQuery : kEnglishPageQuery;
    platform::ShellOpen(
        Handle(), std::string(kSiteAddress) + std::string(kSitePage) + "?" + std::string(query));
}

// Works on the label that sent the event, so each link is highlighted on its own.
void TAboutBox::Label1MouseMove(forms::Label& sender) {
    // Moves come one after another while the pointer is over the link; its font is made once.
    if (sender.Style() != kHoveredLink) sender.SetFontStyle(kHoveredLink);
}

// Dropping the hover style also makes the comparison in Label1MouseMove succeed again, so the next
// move over the link highlights it anew.
void TAboutBox::Label1MouseLeave(forms::Label& sender) { sender.SetFontStyle({}); }

}  // namespace holovar
