// hlform: the main window's layout, its texts from the language file, and its handlers.
#include "windows/hlform.h"

#include <algorithm>
#include <exception>
#include <stdexcept>
#include <utility>

#include "conversion/letter_set.h"
#include "conversion/output_path.h"
#include "conversion/product_name.h"
#include "conversion/text_encoding.h"
#include "forms/message_box.h"
#include "language/language_file.h"
#include "language/language_keys.h"
#include "platform/byte_file.h"
#include "platform/io_error.h"
#include "platform/path_list.h"
#include "platform/path_parts.h"
#include "platform/program_file.h"
#include "windows/hlform_layout.h"
#include "windows/oaplikaci.h"

namespace holovar {

namespace {

// A single entry for all files, worded in Czech whatever the interface language.
constexpr std::string_view kOpenDialog1Filter = "všechny soubory (*.*)|*.*";

// The letters that the letters box adds to the Czech ones, which its caption names.
constexpr LetterSet kCheckBox1Letters = LetterSet::kCentralEuropean;

constexpr forms::OpenDialogOptions kOpenDialog1Options = {
    .hide_read_only = true,
    .path_must_exist = true,
    .file_must_exist = true,
    .enable_sizing = true,
    .allow_multi_select = true,
};

// Gives a value another one for as long as it lives, then the one it had: a run inside a run
// shows its own caption, and the outer one's again once it is over.
template <class Value>
class ValueForNow {
  public:
    ValueForNow(Value& value, Value for_now)
        : value_(value), kept_(std::exchange(value, for_now)) {}
    ~ValueForNow() { value_ = std::move(kept_); }
    ValueForNow(const ValueForNow&) = delete;
    ValueForNow& operator=(const ValueForNow&) = delete;

  private:
    Value& value_;
    Value kept_;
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
    // The file read once for all the texts. The main window does not keep the language's name.
    const LanguageFile file(ProgramDir);
    const std::string language = file.CurrentLanguage();
    const auto text = [&](const LanguageKey& key) { return file.Text(language, key); };
    Label1.SetText(text(kLabel1Key) + ":");
    MessageTitle = text(kMessTit1Key);
    MessagePrefix = text(kMessage1Key) + " ";
    HolovarBut.SetText(text(kHolovarButKey));
    AboutBut.SetText(text(kAboutButKey));
    KonecBut.SetText(text(kExitButKey));
    CheckBox1.SetText(text(kCheckBox1Key));
    CheckBox1.SetChecked(LetterSetNamed(text(kLettersKey)) == kCheckBox1Letters);
    copy_texts_ = {
        .replace_one = text(kReplace1Key),
        .replace_heading = text(kReplaceNKey),
        .replace_count = text(kReplaceCKey),
        .replace_all = text(kReplaceAllKey),
        .saved_heading = text(kMessageNKey),
        .saved_count = text(kMessageCKey),
        .saved_beside = text(kMessageDKey),
    };
}

void TForm1::PrButClick() {
    if (!OpenDialog1.Execute(*this)) return;
    // The files chosen together share their folder.
    OpenDialog1.SetInitialDir(platform::DirectoryPart(OpenDialog1.FileName()));
    // Runs Edit1Change, as typing does.
    Edit1.SetText(platform::PathListText(OpenDialog1.Files()));
}

// The path box's files: several in double quotes, or one, taken without the quotes of a path
// copied from Explorer.
std::vector<std::string> TForm1::ChosenPaths() const { return platform::PathsInList(Edit1.Text()); }

RunSettings TForm1::ChosenSettings(const platform::InputFiles& chosen) const {
    return {.encoding = TextEncoding::kAuto,
            .letters = CheckBox1.Checked() ? kCheckBox1Letters : LetterSet::kCzech,
            .inputs = &chosen};
}

void TForm1::Edit1Change() {
    HolovarBut.SetEnabled(std::ranges::all_of(
        ChosenPaths(), [](const std::string& path) { return platform::IsExistingFile(path); }));
}

void TForm1::HolovarButClick() {
    const std::vector<std::string> inputs = ChosenPaths();
    // Every chosen file is known before the first is converted, so that no copy replaces another.
    platform::InputFiles chosen;
    for (const std::string& input : inputs) chosen.Add(input, input);
    const RunSettings settings = ChosenSettings(chosen);
    const std::vector<FileAndCopy> files = FilesToConvert(inputs, chosen);
    if (inputs.size() == 1) {
        if (!files.empty()) ConvertFile(files.front(), settings);
    } else {
        ConvertFiles(files, settings);
    }
}

std::vector<TForm1::FileAndCopy> TForm1::FilesToConvert(const std::vector<std::string>& inputs,
                                                        const platform::InputFiles& chosen) {
    std::vector<FileAndCopy> files;
    std::vector<std::string> existing;
    for (const std::string& input : inputs) {
        files.push_back({input, OutputPathFor(input)});
        const std::string& copy = files.back().copy;
        if (platform::IsExistingFile(copy) && !chosen.Holds(copy)) existing.push_back(copy);
    }
    if (existing.empty() ||
        forms::AskYesOrNo(Handle(), ReplaceQuestion(copy_texts_, existing, inputs.size() > 1),
                          OwningApplication().Title())) {
        return files;
    }
    std::erase_if(files, [&](const FileAndCopy& file) {
        return std::ranges::find(existing, file.copy) != existing.end();
    });
    return files;
}

void TForm1::ConvertFile(const FileAndCopy& file, const RunSettings& settings) {
    const ValueForNow<std::optional<FileNumber>> unnumbered(file_number_, std::nullopt);
    Convert(file, settings);
    // A message box with no owner, an OK button and no icon; the caption is bare after it.
    forms::ShowMessageBox(MessagePrefix + file.copy + ".", MessageTitle);
    SetCaption(kProductName);
}

void TForm1::ConvertFiles(const std::vector<FileAndCopy>& files, const RunSettings& settings) {
    const ValueForNow<std::optional<FileNumber>> numbered(file_number_, std::nullopt);
    std::vector<std::string> written;
    for (std::size_t index = 0; index < files.size(); ++index) {
        const FileAndCopy& file = files[index];
        // Of the files left after the question; a single one shows no number.
        if (files.size() > 1) file_number_ = FileNumber{index + 1, files.size()};
        try {
            Convert(file, settings);
            written.push_back(file.copy);
        } catch (const platform::IoError& error) {
            // The standard error box, naming the file at fault: the copy's name or the input; a
            // copy's name that holds another chosen file is said of the input, with that file.
            const bool other = !error.OtherFile().empty();
            const std::string& at_fault = other || error.File().empty() ? file.input : error.File();
            std::string text = at_fault + ": " + error.what();
            if (other) text += " " + error.OtherFile();
            OwningApplication().HandleException(std::make_exception_ptr(std::runtime_error(text)));
        }
    }
    if (written.size() == 1) {
        forms::ShowMessageBox(MessagePrefix + written.front() + ".", MessageTitle);
    } else if (written.size() > 1) {
        forms::ShowMessageBox(SavedMessage(copy_texts_, written), MessageTitle);
    }
    SetCaption(kProductName);
}

void TForm1::Convert(const FileAndCopy& file, const RunSettings& settings) {
    std::optional<RunBuffers> own;
    RunBuffers& buffers = buffers_in_use_ ? own.emplace() : buffers_;
    const ValueForNow<bool> in_use(buffers_in_use_, true);
    ConversionRun(file.input, file.copy, settings, *this, buffers);
}

void TForm1::AboutButClick() {
    // A new About window for each showing, gone when it closes.
    TAboutBox AboutBox(OwningApplication(), ProgramDir);
    AboutBox.ShowModal();
}

void TForm1::KonecButClick() { Close(); }

void TForm1::FormDropFiles(const std::vector<std::string>& paths) {
    // A folder goes in too, and names no file to convert.
    if (!paths.empty()) Edit1.SetText(platform::PathListText(paths));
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
    SetCaption(ProgressText(done, size));
}

// "Holovar (45%)"; in a run of several files, "Holovar 2/3 (45%)".
std::string TForm1::ProgressText(std::uint64_t done, std::uint64_t size) const {
    const std::string caption = ProgressCaption(done, size);
    if (!file_number_) return caption;
    std::string numbered(kProductName);
    numbered += ' ';
    numbered += std::to_string(file_number_->number);
    numbered += '/';
    numbered += std::to_string(file_number_->count);
    numbered += std::string_view(caption).substr(kProductName.size());
    return numbered;
}

void TForm1::ProcessEvents() {
    OwningApplication().ProcessMessages();
    // From the end of the look: a window opened meanwhile does not count as the run's time.
    last_events_ = std::chrono::steady_clock::now();
}

}  // namespace holovar
