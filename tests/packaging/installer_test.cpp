// The Windows installer, run silently as a user's script runs it: what it puts on the system,
// the language file naming the system's language, the installed program showing that file's
// texts, and the uninstaller, silent or clicked through, taking everything away again but a
// language file that the user changed and wants kept. make dist runs it in a Wine prefix of its
// own, with HOLOVAR_SETUP naming the installer, HOLOVAR_STAGE the folder of the files it
// installs (whose language file names Česky), HOLOVAR_ENGLISH_LANGUAGE_FILE and
// HOLOVAR_SLOVAK_LANGUAGE_FILE the same file naming English and Slovensky, and
// HOLOVAR_SYSTEM_LANGUAGE the system's language that it set up for Wine: cs, sk or en.
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "language/language_file.h"
#include "language/language_keys.h"
#include "platform/win32.h"
#include "platform/win32_text.h"
#include "resources/version.h"
#include "tests/packaging/click_through.h"
#include "tests/packaging/started_job.h"
#include "tests/support/cp1250.h"
#include "tests/support/temp_folder.h"
#include "tests/windows/started_program.h"

// The shell's folders and its shortcuts.
#include <objbase.h>
#include <shlobj.h>

namespace holovar {
namespace {

namespace fs = std::filesystem;
using test_support::ReadBytes;
using test_support::WriteBytes;

constexpr const wchar_t* kUninstallKey =
    L"Software\\Microsoft\\Windows\\CurrentVersion\\Uninstall\\Holovar";

const std::vector<std::string> kInstalledFiles = {"LICENSE.txt", "README.txt",   "holovar-cli.exe",
                                                  "holovar.exe", "language.ini", "uninstall.exe"};
// The files that the zip has too, the same bytes.
const std::vector<std::string> kStagedFiles = {"LICENSE.txt", "README.txt", "holovar-cli.exe",
                                               "holovar.exe", "language.ini"};

// A path from the environment, where a Unix path from "/" names the current drive's file.
std::wstring PathFromEnvironment(const char* name) {
    const char* value = std::getenv(name);
    if (value == nullptr) throw std::runtime_error(std::string(name) + " is not set");
    const std::wstring unix_name = platform::Wide(value);
    wchar_t path[MAX_PATH] = {};
    ::GetFullPathNameW(unix_name.c_str(), MAX_PATH, path, nullptr);
    return path;
}

// The language that a silent install names in the language file: the system's, where the
// installer speaks it.
std::string SystemsLanguageSection() {
    switch (PRIMARYLANGID(::GetUserDefaultUILanguage())) {
        case LANG_CZECH:
            return "Česky";
        case LANG_SLOVAK:
            return "Slovensky";
        default:
            return "English";
    }
}

// The language file that the installer puts in place on this system.
fs::path InstalledLanguageFile() {
    const std::string language = SystemsLanguageSection();
    if (language == "Česky")
        return fs::path(PathFromEnvironment("HOLOVAR_STAGE")) / L"language.ini";
    if (language == "Slovensky") return PathFromEnvironment("HOLOVAR_SLOVAK_LANGUAGE_FILE");
    return PathFromEnvironment("HOLOVAR_ENGLISH_LANGUAGE_FILE");
}

std::wstring ShellFolder(int folder) {
    wchar_t path[MAX_PATH] = {};
    if (FAILED(::SHGetFolderPathW(nullptr, folder, nullptr, SHGFP_TYPE_CURRENT, path))) {
        throw std::runtime_error("the shell names no such folder");
    }
    return path;
}

std::wstring Quoted(const std::wstring& path) { return L"\"" + path + L"\""; }

// A value of the uninstall entry; none when the entry or the value is missing.
std::optional<std::wstring> EntryText(const wchar_t* name) {
    wchar_t value[1024] = {};
    DWORD size = sizeof value;
    if (::RegGetValueW(HKEY_LOCAL_MACHINE, kUninstallKey, name, RRF_RT_REG_SZ, nullptr, value,
                       &size) != ERROR_SUCCESS) {
        return std::nullopt;
    }
    return value;
}

std::optional<DWORD> EntryNumber(const wchar_t* name) {
    DWORD value = 0;
    DWORD size = sizeof value;
    if (::RegGetValueW(HKEY_LOCAL_MACHINE, kUninstallKey, name, RRF_RT_REG_DWORD, nullptr, &value,
                       &size) != ERROR_SUCCESS) {
        return std::nullopt;
    }
    return value;
}

bool EntryExists() {
    HKEY key = nullptr;
    if (::RegOpenKeyExW(HKEY_LOCAL_MACHINE, kUninstallKey, 0, KEY_READ, &key) != ERROR_SUCCESS) {
        return false;
    }
    ::RegCloseKey(key);
    return true;
}

// The Start-menu shortcut, for every user of the machine.
fs::path ShortcutFile() { return fs::path(ShellFolder(CSIDL_COMMON_PROGRAMS)) / L"Holovar.lnk"; }

// The installing user's Send To entry.
fs::path SendToFile() { return fs::path(ShellFolder(CSIDL_SENDTO)) / L"Holovar.lnk"; }

// The program that a shortcut starts; none when it cannot be read.
std::optional<std::wstring> ShortcutTarget(const fs::path& shortcut) {
    IShellLinkW* link = nullptr;
    if (FAILED(::CoCreateInstance(CLSID_ShellLink, nullptr, CLSCTX_INPROC_SERVER, IID_IShellLinkW,
                                  reinterpret_cast<void**>(&link)))) {
        return std::nullopt;
    }
    std::optional<std::wstring> target;
    IPersistFile* file = nullptr;
    if (SUCCEEDED(link->QueryInterface(IID_IPersistFile, reinterpret_cast<void**>(&file)))) {
        wchar_t path[MAX_PATH] = {};
        if (SUCCEEDED(file->Load(shortcut.c_str(), STGM_READ)) &&
            SUCCEEDED(link->GetPath(path, MAX_PATH, nullptr, 0))) {
            target = path;
        }
        file->Release();
    }
    link->Release();
    return target;
}

// The names in `folder`, sorted; none when there is no such folder.
std::vector<std::string> FileNames(const fs::path& folder) {
    std::vector<std::string> names;
    if (!fs::is_directory(folder)) return names;
    for (const fs::directory_entry& entry : fs::directory_iterator(folder)) {
        names.push_back(test_support::ProgramPath(entry.path().filename()));
    }
    std::sort(names.begin(), names.end());
    return names;
}

BOOL CALLBACK AddChildText(HWND child, LPARAM texts) {
    wchar_t text[512] = {};
    ::GetWindowTextW(child, text, 512);
    reinterpret_cast<std::vector<std::string>*>(texts)->push_back(platform::Narrow(text));
    return TRUE;
}

// The texts of the main window's components, sorted, as holovar.exe shows them once started.
std::vector<std::string> ShownTexts(const fs::path& program) {
    StartedProgram started(test_support::ProgramPath(program));
    std::vector<std::string> texts;
    EXPECT_NE(started.MainWindow(), nullptr) << "the installed holovar.exe showed no window";
    if (started.MainWindow() != nullptr) {
        ::EnumChildWindows(started.MainWindow(), &AddChildText, reinterpret_cast<LPARAM>(&texts));
    }
    EXPECT_EQ(started.Close(), 0u) << "the installed holovar.exe did not end with its window";
    std::sort(texts.begin(), texts.end());
    return texts;
}

// What the main window shows with the texts of `language` in the language file of `folder`.
std::vector<std::string> ExpectedTexts(const fs::path& folder, std::string_view language) {
    const std::string program_dir = test_support::ProgramPath(folder) + "\\";
    const auto text = [&](const LanguageKey& key) {
        return ReadLanguageText(program_dir, language, key);
    };
    std::vector<std::string> texts = {text(kLabel1Key) + ":",
                                      "",
                                      "...",
                                      text(kHolovarButKey),
                                      text(kAboutButKey),
                                      text(kExitButKey),
                                      text(kCheckBox1Key)};
    std::sort(texts.begin(), texts.end());
    return texts;
}

// Runs the uninstaller that the entry names as a user does, answering `answer` to each
// question it asks; the texts of the questions.
std::vector<std::string> UninstallAsAUser(int answer) {
    const std::optional<std::wstring> uninstaller = EntryText(L"UninstallString");
    if (!uninstaller) throw std::runtime_error("the uninstall entry names no uninstaller");
    StartedJob job(*uninstaller);
    return ClickThrough(job, answer);
}

class Installer : public testing::Test {
  protected:
    void SetUp() override { ASSERT_TRUE(SUCCEEDED(::CoInitialize(nullptr))); }
    void TearDown() override { ::CoUninitialize(); }

    // Runs the installer silently, with `options` besides /S.
    static DWORD Install(const std::wstring& options) {
        return RunToTheEnd(Quoted(PathFromEnvironment("HOLOVAR_SETUP")) + L" /S" + options);
    }

    // Runs the uninstaller that the entry names, silently.
    static DWORD Uninstall() {
        const std::optional<std::wstring> uninstaller = EntryText(L"UninstallString");
        if (!uninstaller) throw std::runtime_error("the uninstall entry names no uninstaller");
        return RunToTheEnd(*uninstaller + L" /S");
    }

    // Everything that the installer wrote: the files, the entry and the shortcut.
    static void ExpectInstalledInto(const fs::path& folder) {
        EXPECT_EQ(FileNames(folder), kInstalledFiles);
        const fs::path stage(PathFromEnvironment("HOLOVAR_STAGE"));
        for (const std::string& name : kStagedFiles) {
            const fs::path staged = name == "language.ini" ? InstalledLanguageFile() : stage / name;
            EXPECT_EQ(ReadBytes(test_support::ProgramPath(folder / name)),
                      ReadBytes(test_support::ProgramPath(staged)))
                << name;
        }

        EXPECT_EQ(EntryText(L"DisplayName"), L"Holovar");
        EXPECT_EQ(EntryText(L"DisplayVersion"), platform::Wide(kVersion));
        EXPECT_EQ(EntryText(L"Publisher"), L"Holovar authors");
        EXPECT_EQ(EntryText(L"InstallLocation"), folder.wstring());
        EXPECT_EQ(EntryText(L"UninstallString"), Quoted((folder / L"uninstall.exe").wstring()));
        EXPECT_EQ(EntryText(L"DisplayIcon"), (folder / L"holovar.exe").wstring());
        EXPECT_EQ(EntryNumber(L"NoModify"), 1u);
        EXPECT_EQ(EntryNumber(L"NoRepair"), 1u);
        std::uintmax_t bytes = 0;
        for (const fs::directory_entry& entry : fs::directory_iterator(folder)) {
            bytes += entry.file_size();
        }
        // In KiB, each file rounded up.
        const std::optional<DWORD> estimated = EntryNumber(L"EstimatedSize");
        ASSERT_TRUE(estimated.has_value());
        EXPECT_GE(*estimated, bytes / 1024);
        EXPECT_LE(*estimated, bytes / 1024 + kInstalledFiles.size());

        EXPECT_EQ(ShortcutTarget(ShortcutFile()), (folder / L"holovar.exe").wstring());
        EXPECT_EQ(ShortcutTarget(SendToFile()), (folder / L"holovar.exe").wstring());
    }

    static void ExpectNoEntryNorShortcut() {
        EXPECT_FALSE(EntryExists()) << "the uninstall entry is left";
        EXPECT_FALSE(fs::exists(ShortcutFile())) << "the Start-menu shortcut is left";
        EXPECT_FALSE(fs::exists(SendToFile())) << "the Send To entry is left";
    }
};

TEST_F(Installer, InstallsIntoProgramFilesAndUninstallsWithoutATrace) {
    const fs::path folder = fs::path(ShellFolder(CSIDL_PROGRAM_FILES)) / L"Holovar";
    ASSERT_EQ(Install(L""), 0u);
    ExpectInstalledInto(folder);
    EXPECT_EQ(ShownTexts(folder / L"holovar.exe"), ExpectedTexts(folder, SystemsLanguageSection()));

    ASSERT_EQ(Uninstall(), 0u);
    EXPECT_FALSE(fs::exists(folder)) << "the program's folder is left";
    ExpectNoEntryNorShortcut();
}

TEST_F(Installer, IntoTheFolderGivenShowsTheInstalledLanguageFileAndKeepsItOnceChanged) {
    const fs::path folder = L"C:\\Moje programy\\Holovar";
    // /D= comes last and is not quoted, blanks and all.
    ASSERT_EQ(Install(L" /D=" + folder.wstring()), 0u);
    ExpectInstalledInto(folder);

    const std::string language_file = test_support::ProgramPath(folder / L"language.ini");
    std::string czech = ReadBytes(language_file).value_or("");
    // The key's own line, not the comment that names both values.
    const std::size_t current = czech.find("\nCurrent=English\r");
    ASSERT_NE(current, std::string::npos);
    czech.replace(current, std::string_view("\nCurrent=English").size(),
                  Cp1250(u"\nCurrent=Česky"));
    WriteBytes(language_file, czech);
    const std::vector<std::string> czech_texts = ExpectedTexts(folder, "Česky");
    EXPECT_NE(czech_texts, ExpectedTexts(fs::path(L"C:\\nowhere"), "English"))
        << "the Czech texts are the built-in ones";
    EXPECT_EQ(ShownTexts(folder / L"holovar.exe"), czech_texts);

    // A silent uninstall keeps the changed file, and only that.
    ASSERT_EQ(Uninstall(), 0u);
    EXPECT_EQ(FileNames(folder), std::vector<std::string>{"language.ini"});
    EXPECT_EQ(ReadBytes(language_file), czech);
    ExpectNoEntryNorShortcut();
    fs::remove_all(folder);
}

TEST_F(Installer, NamesTheSystemsLanguageInTheLanguageFileAndTakesThatFileWithoutAsking) {
    const char* asked = std::getenv("HOLOVAR_SYSTEM_LANGUAGE");
    ASSERT_NE(asked, nullptr) << "HOLOVAR_SYSTEM_LANGUAGE is not set";
    const std::string language = std::string_view(asked) == "cs"   ? "Česky"
                                 : std::string_view(asked) == "sk" ? "Slovensky"
                                                                   : "English";
    ASSERT_EQ(SystemsLanguageSection(), language) << "Wine did not take the language set up";
    const fs::path folder = L"C:\\Holovar";
    ASSERT_EQ(Install(L" /D=" + folder.wstring()), 0u);
    EXPECT_EQ(ReadCurrentLanguage(test_support::ProgramPath(folder) + "\\"), language);
    EXPECT_EQ(ShownTexts(folder / L"holovar.exe"), ExpectedTexts(folder, language));

    EXPECT_EQ(UninstallAsAUser(IDYES), std::vector<std::string>{}) << "the uninstaller asked";
    EXPECT_FALSE(fs::exists(folder)) << "the program's folder is left";
    ExpectNoEntryNorShortcut();
    fs::remove_all(folder);
}

// What the installer's first page says in each language that it speaks.
struct LanguagePage {
    std::string title;
    std::string text;
    std::string chosen;  // the language offered first
};

LanguagePage ExpectedLanguagePage(std::string_view system_language) {
    if (system_language == "cs") return {"Jazyk instalace", "Vyberte prosím jazyk.", "Čeština"};
    if (system_language == "sk") {
        return {"Jazyk inštalácie", "Vyberte, prosím, jazyk.", "Slovenčina"};
    }
    return {"Installer Language", "Please select a language.", "English"};
}

// Only a guard against a hang.
constexpr auto kLongWhile = std::chrono::seconds(60);

// The first dialog of `job` that `wanted` takes, once it shows; none when the job ends or none
// shows in a long while.
HWND WaitForDialog(StartedJob& job, const std::function<bool(HWND)>& wanted) {
    const auto give_up = std::chrono::steady_clock::now() + kLongWhile;
    while (!job.HasEnded(std::chrono::milliseconds(20)) &&
           std::chrono::steady_clock::now() < give_up) {
        for (const HWND dialog : job.Dialogs()) {
            if (wanted(dialog)) return dialog;
        }
    }
    return nullptr;
}

bool HasButton(HWND dialog, int id) { return ::GetDlgItem(dialog, id) != nullptr; }

BOOL CALLBACK AddChildWindow(HWND child, LPARAM children) {
    reinterpret_cast<std::vector<HWND>*>(children)->push_back(child);
    return TRUE;
}

// The texts of a dialog's own controls.
std::vector<std::string> ControlTexts(HWND dialog) {
    std::vector<HWND> children;
    ::EnumChildWindows(dialog, &AddChildWindow, reinterpret_cast<LPARAM>(&children));
    std::vector<std::string> texts;
    for (const HWND child : children) {
        if (::GetParent(child) == dialog) texts.push_back(WindowText(child));
    }
    return texts;
}

RECT BoundsIn(HWND dialog, int id) {
    RECT bounds{};
    ::GetWindowRect(::GetDlgItem(dialog, id), &bounds);
    ::MapWindowPoints(nullptr, dialog, reinterpret_cast<POINT*>(&bounds), 2);
    return bounds;
}

TEST_F(Installer, InTheSystemsLanguageTheFirstPageAsksAndTheButtonsStandApartOnEachPage) {
    const char* asked = std::getenv("HOLOVAR_SYSTEM_LANGUAGE");
    ASSERT_NE(asked, nullptr) << "HOLOVAR_SYSTEM_LANGUAGE is not set";
    const LanguagePage expected = ExpectedLanguagePage(asked);
    StartedJob job(Quoted(PathFromEnvironment("HOLOVAR_SETUP")));

    // The page where the language is chosen: a combo box, OK and Cancel.
    const HWND language_page = WaitForDialog(job, [](HWND dialog) {
        return HasButton(dialog, IDOK) && HasButton(dialog, IDCANCEL) && !HasButton(dialog, 3);
    });
    ASSERT_NE(language_page, nullptr) << "no page asked for the language";
    EXPECT_EQ(WindowText(language_page), expected.title);
    const std::vector<std::string> texts = ControlTexts(language_page);
    EXPECT_NE(std::find(texts.begin(), texts.end(), expected.text), texts.end())
        << "the page does not say \"" << expected.text << "\"";
    EXPECT_NE(std::find(texts.begin(), texts.end(), expected.chosen), texts.end())
        << expected.chosen << " is not offered first";
    PressDialogButton(language_page, IDOK);

    // The welcome page, the licence and the folder: Back (3), Next (1) and Cancel (2) in a row,
    // as far apart from each other as Next is from Cancel.
    std::string last_next;
    HWND wizard = nullptr;
    for (int page = 0; page < 3; ++page) {
        SCOPED_TRACE("page " + std::to_string(page + 1));
        wizard = WaitForDialog(job, [&](HWND dialog) {
            const HWND next = ::GetDlgItem(dialog, IDOK);
            return HasButton(dialog, 3) && HasButton(dialog, IDCANCEL) && next != nullptr &&
                   ::IsWindowEnabled(next) && WindowText(next) != last_next;
        });
        ASSERT_NE(wizard, nullptr) << "the installer did not move on";
        last_next = WindowText(::GetDlgItem(wizard, IDOK));
        const RECT back = BoundsIn(wizard, 3);
        const RECT next = BoundsIn(wizard, IDOK);
        const RECT cancel = BoundsIn(wizard, IDCANCEL);
        EXPECT_GT(next.left, back.right) << "Back touches " << last_next;
        EXPECT_GT(cancel.left, next.right) << last_next << " touches Cancel";
        EXPECT_EQ(next.left - back.right, cancel.left - next.right);
        EXPECT_EQ(back.top, next.top);
        if (page < 2) PressDialogButton(wizard, IDOK);
    }

    // Cancel, and Yes to the question whether to leave: nothing is installed.
    PressDialogButton(wizard, IDCANCEL);
    const HWND question = WaitForDialog(
        job, [](HWND dialog) { return HasButton(dialog, IDYES) && HasButton(dialog, IDNO); });
    ASSERT_NE(question, nullptr) << "Cancel asked nothing";
    PressDialogButton(question, IDYES);
    EXPECT_TRUE(job.HasEnded(std::chrono::milliseconds(60000)));
    EXPECT_FALSE(EntryExists()) << "the cancelled installer left its entry";
}

struct UninstallAnswer {
    const char* what;
    bool change_the_language_file;
    int answer;
    bool asked;
    bool kept;
};

TEST_F(Installer, UninstallingAsksWhetherToKeepTheLanguageFileOnlyOnceItWasChanged) {
    const UninstallAnswer answers[] = {
        {"unchanged", false, IDYES, false, false},
        {"changed, and kept", true, IDYES, true, true},
        {"changed, and not kept", true, IDNO, true, false},
    };
    const fs::path folder = L"C:\\Holovar";
    const std::string language_file = test_support::ProgramPath(folder / L"language.ini");
    for (const UninstallAnswer& answer : answers) {
        SCOPED_TRACE(answer.what);
        ASSERT_EQ(Install(L" /D=" + folder.wstring()), 0u);
        const std::string changed = ReadBytes(language_file).value_or("") + "; mine\r\n";
        if (answer.change_the_language_file) WriteBytes(language_file, changed);

        const std::vector<std::string> questions = UninstallAsAUser(answer.answer);
        EXPECT_EQ(questions.size(), answer.asked ? 1u : 0u);
        for (const std::string& question : questions) {
            EXPECT_NE(question.find(language_file), std::string::npos) << question;
        }
        if (answer.kept) {
            EXPECT_EQ(FileNames(folder), std::vector<std::string>{"language.ini"});
            EXPECT_EQ(ReadBytes(language_file), changed);
        } else {
            EXPECT_FALSE(fs::exists(folder)) << "the program's folder is left";
        }
        ExpectNoEntryNorShortcut();
        fs::remove_all(folder);
    }
}

}  // namespace
}  // namespace holovar
