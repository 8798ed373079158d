// holovar.exe started from a test and watched from outside, and the screen resolution that
// the programs started from then on see.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/win32.h"

namespace holovar {

// Sets Wine's screen resolution for the programs started from now on, and puts the old one
// back. It is the whole session's setting, so a test program that changes it runs alone.
class LogPixelsSetting {
  public:
    explicit LogPixelsSetting(DWORD dpi);
    ~LogPixelsSetting();
    LogPixelsSetting(const LogPixelsSetting&) = delete;
    LogPixelsSetting& operator=(const LogPixelsSetting&) = delete;

  private:
    void Write(DWORD dpi);

    HKEY key_ = nullptr;
    std::optional<DWORD> old_;
};

// Has Wine draw the programs started from now on in the font `replacement` wherever they ask
// for `face`, and puts the setting back. It is the whole session's setting too.
class FontReplacementSetting {
  public:
    FontReplacementSetting(const wchar_t* face, const wchar_t* replacement);
    ~FontReplacementSetting();
    FontReplacementSetting(const FontReplacementSetting&) = delete;
    FontReplacementSetting& operator=(const FontReplacementSetting&) = delete;

  private:
    HKEY key_ = nullptr;
    std::wstring face_;
    std::optional<std::wstring> old_;
};

// A program of ours, holovar.exe as the build made it or a copy of it, started from its file;
// its main window found once it shows.
class StartedProgram {
  public:
    // `program` may be a Unix path from "/", which names the current drive's file. Each of
    // `arguments` is passed in double quotes, as the shell passes a file's path.
    explicit StartedProgram(std::string_view program,
                            const std::vector<std::string>& arguments = {});
    // Ends the program if it is still running.
    ~StartedProgram();
    StartedProgram(const StartedProgram&) = delete;
    StartedProgram& operator=(const StartedProgram&) = delete;

    // None when the program showed no main window in a long while.
    HWND MainWindow() const { return main_window_; }

    // The program's form shown above its main window (the About window), once it shows; none
    // when none did in a long while.
    HWND OwnedForm() const;

    // The message box that the program shows, once it shows; none when none did in a long
    // while.
    HWND ShownMessageBox() const;

    // Closes the main window and waits for the program to end; its exit status.
    DWORD Close();

  private:
    PROCESS_INFORMATION started_{};
    HWND main_window_ = nullptr;
};

}  // namespace holovar
