// The main window as the program makes it, driven through its real controls: files in a
// temporary folder, the language file beside the program, the dialogs watched and answered,
// and the window's captions and destruction logged.
#pragma once

#include <gtest/gtest.h>

#include <cstddef>
#include <functional>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "forms/application.h"
#include "tests/forms/dialog_watcher.h"
#include "tests/forms/event_log.h"
#include "tests/forms/handle_events.h"
#include "tests/support/cp1250.h"
#include "tests/support/temp_folder.h"
#include "tests/windows/window_recorder.h"
#include "windows/hlform.h"

namespace holovar {

// A line with every kind of Czech accent, and its unaccented copy.
inline const std::string kCzechLine = Cp1250(u"Příliš žluťoučký kůň úpěl ďábelské ódy.\r\n");
inline const std::string kPlainLine = "Prilis zlutoucky kun upel dabelske ody.\r\n";

// An input of many buffers, so that the window acts while its run is amid the files. What
// the window does at a progress caption it does before the next one, however fast the run goes.
inline constexpr std::size_t kLongInput = 16 * 1024 * 1024;

// The language file beside the program, which the window reads at creation.
std::string LanguageFilePath();

// The shipped language file, which the build puts beside the test program, with `current` as
// the language chosen.
std::string ShippedLanguageFile(std::string_view current);

// `line` repeated to `size` bytes.
std::string Repeated(std::string_view line, std::size_t size);

// The path box's text for several `paths`: each in double quotes, blanks between them.
std::string QuotedPaths(const std::vector<std::string>& paths);

// The bytes of the file at `path`; empty when there is none.
std::string ReadFile(std::string_view path);

class MainWindowTest : public testing::Test {
  protected:
    MainWindowTest();
    ~MainWindowTest() override;

    // Creates the main window as the program does and shows it.
    TForm1& StartProgram();

    // A file in the test's folder, with the folders its name has; returns its path.
    std::string WriteFile(std::string_view name, std::string_view bytes);
    std::string FolderPath() const { return folder_.Path(); }
    std::set<std::string> FolderNames() const { return folder_.Names(); }

    // The language file beside the program, which the window reads at creation.
    static void WriteLanguageFile(std::string_view bytes);

    // Types `text` into `window` one character at a time, as the keyboard does.
    static void Type(HWND window, std::string_view text);
    static void PressBackspace(HWND window);

    // Clicks a button through the window's queue, as the mouse does.
    static void PostClick(const forms::Button& button);

    forms::Application application_;
    EventLog log_;
    DialogWatcher watcher_{log_};
    std::optional<WindowRecorder> recorder_;
    TForm1* form_ = nullptr;

  private:
    test_support::TempFolder folder_;
};

}  // namespace holovar
