// hlform: the main window's layout, its texts from the language file, and its handlers.
#include "windows/hlform.h"

#include "conversion/conversion_run.h"
#include "language/language_file.h"
#include "language/language_keys.h"
#include "platform/byte_file.h"
#include "platform/forms/form_layout.h"
#include "platform/forms/message_box.h"
#include "platform/path_parts.h"
#include "platform/program_file.h"
#include "windows/oaplikaci.h"

namespace holovar {

namespace {

using forms::kFitText;

// A single entry for all files, worded in Czech whatever the interface language.
constexpr std::string_view kOpenDialog1Filter = "všechny soubory (*.*)|*.*";

constexpr forms::OpenDialogOptions kOpenDialog1Options = {
    .hide_read_only = true,
    .path_must_exist = true,
    .file_must_exist = true,
    .enable_sizing = true,
};

// At 120 pixels per inch. The captions that come from the language file are set by FormCreate.
constexpr forms::ComponentLayout<TForm1> kForm1Components[] = {
    {.component = &TForm1::Label1, .bounds = {8, 8, kFitText, kFitText}},
    {.component = &TForm1::Edit1,
     .bounds = {8, 30, 237, 24},
     .tab_order = 4,
     .events = {.on_change = &TForm1::Edit1Change}},
    {.component = &TForm1::PrBut,
     .bounds = {256, 27, 41, 31},
     .tab_order = 0,
     .text = "...",
     .events = {.on_click = &TForm1::PrButClick}},
    {.component = &TForm1::HolovarBut,
     .bounds = {78, 69, 150, 31},
     .tab_order = 1,
     .events = {.on_click = &TForm1::HolovarButClick},
     .look = {.starts_disabled = true}},
    {.component = &TForm1::AboutBut,
     .bounds = {52, 117, 93, 31},
     .tab_order = 2,
     .events = {.on_click = &TForm1::AboutButClick}},
    {.component = &TForm1::KonecBut,
     .bounds = {165, 117, 93, 31},
     .tab_order = 3,
     .events = {.on_click = &TForm1::KonecButClick}},
};

constexpr forms::FormLayout<TForm1> kForm1Layout = {
    .caption = kProductName,
    .border = forms::BorderStyle::kSingle,
    .client_width = 306,
    .client_height = 160,
    .font = {.face = "MS Sans Serif", .height = 14},
    .components = kForm1Components,
    .on_create = &TForm1::FormCreate,
    .on_drop_files = &TForm1::FormDropFiles,
};

}  // namespace

TForm1::TForm1(forms::Application& application)
    : Form(application), OpenDialog1(kOpenDialog1Filter, kOpenDialog1Options) {
    CreateFromLayout(*this, kForm1Layout);
}

void TForm1::ShowMessage(std::string_view text, std::string_view title) {
    forms::ShowMessageBox(text, title);
}

void TForm1::FormCreate() {
    ProgramDir = platform::DirectoryPart(platform::ProgramFileName());
    LoadLanguageTexts();
}

void TForm1::LoadLanguageTexts() {
    // The main window does not keep the language's name.
    const std::string language = ReadCurrentLanguage(ProgramDir);
    const auto text = [&](const LanguageKey& key) {
        return ReadLanguageText(ProgramDir, language, key);
    };
    Label1.SetText(text(kLabel1Key) + ":");
    MessageTitle = text(kMessTit1Key);
    MessagePrefix = text(kMessage1Key) + " ";
    HolovarBut.SetText(text(kHolovarButKey));
    AboutBut.SetText(text(kAboutButKey));
    KonecBut.SetText(text(kExitButKey));
}

void TForm1::PrButClick() {
    if (!OpenDialog1.Execute(*this)) return;
    OpenDialog1.SetInitialDir(platform::DirectoryPart(OpenDialog1.FileName()));
    // Runs Edit1Change, as typing does.
    Edit1.SetText(OpenDialog1.FileName());
}

void TForm1::Edit1Change() { HolovarBut.SetEnabled(platform::IsExistingFile(Edit1.Text())); }

void TForm1::HolovarButClick() {
    ConversionRun(Edit1.Text(), CompletionTexts{MessageTitle, MessagePrefix}, *this);
}

void TForm1::AboutButClick() {
    // A new About window for each showing, gone when it closes.
    TAboutBox AboutBox(OwningApplication(), ProgramDir);
    AboutBox.ShowModal();
}

void TForm1::KonecButClick() { Close(); }

void TForm1::FormDropFiles(const std::vector<std::string>& paths) {
    // Of several files, the first; a folder goes in too, and names no file to convert.
    if (!paths.empty()) Edit1.SetText(paths.front());
}

void TForm1::ProcessEventsWhenDue() {
    calls_until_clock_ = kCallsPerClockReading;
    const auto now = std::chrono::steady_clock::now();
    if (now - last_events_ < kEventsInterval) return;
    last_events_ = now;
    OwningApplication().ProcessMessages();
}

}  // namespace holovar
