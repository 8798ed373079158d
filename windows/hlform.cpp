// hlform: the main window's layout, its texts from the language file, and its handlers.
#include "windows/hlform.h"

#include "conversion/product_name.h"
#include "conversion/text_encoding.h"
#include "language/language_file.h"
#include "language/language_keys.h"
#include "platform/byte_file.h"
#include "platform/forms/message_box.h"
#include "platform/path_parts.h"
#include "platform/program_file.h"
#include "windows/hlform_layout.h"
#include "windows/oaplikaci.h"

namespace holovar {

namespace {

// A single entry for all files, worded in Czech whatever the interface language.
constexpr std::string_view kOpenDialog1Filter = "všechny soubory (*.*)|*.*";

constexpr forms::OpenDialogOptions kOpenDialog1Options = {
    .hide_read_only = true,
    .path_must_exist = true,
    .file_must_exist = true,
    .enable_sizing = true,
};

}  // namespace

TForm1::TForm1(forms::Application& application)
    : Form(application), OpenDialog1(kOpenDialog1Filter, kOpenDialog1Options) {
    CreateFromLayout(*this, kForm1Layout);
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

// The path box's file, taken without the quotes of a path copied from Explorer.
std::string TForm1::ChosenPath() const {
    return std::string(platform::WithoutEnclosingQuotes(Edit1.Text()));
}

void TForm1::Edit1Change() { HolovarBut.SetEnabled(platform::IsExistingFile(ChosenPath())); }

void TForm1::HolovarButClick() {
    const std::string output_path = ConversionRun(ChosenPath(), TextEncoding::kAuto, *this);
    // A message box with no owner, an OK button and no icon; the caption is bare after it.
    forms::ShowMessageBox(MessagePrefix + output_path + ".", MessageTitle);
    SetCaption(kProductName);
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

void TForm1::HandlePendingEvents() {
    // Looking at the queue costs more than converting a chunk, so between progress updates it is
    // looked at once a millisecond of the run has passed since the last look.
    if (std::chrono::steady_clock::now() - last_events_ < std::chrono::milliseconds(1)) return;
    ProcessEvents();
}

void TForm1::ShowProgress(std::uint64_t done, std::uint64_t size) {
    // Whatever the clock says, every event that came before a progress update is handled
    // before it shows.
    ProcessEvents();
    SetCaption(ProgressCaption(done, size));
}

void TForm1::ProcessEvents() {
    OwningApplication().ProcessMessages();
    // From the end of the look: a window opened meanwhile does not count as the run's time.
    last_events_ = std::chrono::steady_clock::now();
}

}  // namespace holovar
