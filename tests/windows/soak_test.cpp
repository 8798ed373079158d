// One main window converting a thousand times, as a long session would: inputs from empty to
// a few MiB, one run in ten failing (a missing input, a folder in the way of the copy), and the
// About window opened and closed after every tenth. What the process holds stays as it was.
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <iostream>
#include <string>
#include <vector>

#include "conversion/product_name.h"
#include "forms/dpi.h"
#include "platform/win32.h"
#include "tests/support/temp_folder.h"
#include "tests/windows/component_windows.h"
#include "tests/windows/main_window_fixture.h"
#include "tests/windows/process_figures.h"

namespace holovar {
namespace {

constexpr int kRuns = 1000;
// Each run and each About window costs some tens of milliseconds of Wine's window making,
// whatever the size, so the About window comes after every tenth run.
constexpr int kRunsPerAboutWindow = 10;

// The inputs' sizes, taken in turn: empty, too short for progress, at the first step, and up
// to 3 MiB, beyond several buffers. Together they keep the session to well under two minutes.
constexpr std::size_t kSizes[] = {0, 1, 19, 20, 4096, 65536, 256 * 1024 + 1, 1 << 20, 3 << 20};

// What may grow over the session: a leak of one handle, GDI or USER object in every run shows
// as a thousand, in every About window as a hundred, of a kilobyte a run as a megabyte; the
// allowance covers what the system's own caches may still settle to.
constexpr std::size_t kObjectsAllowed = 2;
constexpr std::size_t kPrivateBytesAllowed = 1 << 20;

enum class RunKind { kConverts, kMissingInput, kFolderInTheWay };

RunKind KindOfRun(int run) {
    if (run % 10 != 9) return RunKind::kConverts;
    return run / 10 % 2 == 0 ? RunKind::kMissingInput : RunKind::kFolderInTheWay;
}

class SoakTest : public MainWindowTest {
  protected:
    SoakTest() {
        application_.SetTitle(kProductName);
        // Made as the program makes it, without the fixture's recorder: a log of every caption
        // would grow with the session.
        form_ = &application_.CreateForm<TForm1>();
        form_->Show();
        for (const std::size_t size : kSizes) {
            inputs_.push_back(
                WriteFile("vstup" + std::to_string(size) + ".txt", Repeated(kCzechLine, size)));
            copies_.push_back(Repeated(kPlainLine, size));
        }
        blocked_input_ = WriteFile("prekazka.txt", kCzechLine);
        std::filesystem::create_directory(
            test_support::FileSystemPath(FolderPath() + "prekazka2.txt"));
    }

    // One run from the convert button, its message box read and closed; gives the box's text.
    // The question that comes first when an earlier run's copy is there is answered Yes.
    std::string ConvertFromTheButton(const std::string& input) {
        form_->Edit1.SetText(input);
        std::string text;
        std::function<void(HWND)> answer = [&](HWND box) {
            const SeenBox seen = ReadBox(box);
            if (seen.question) {
                watcher_.ThenAnswer(answer);
                PressButton(box, IDYES);
                return;
            }
            text = seen.text;
            PressButton(box, IDOK);
        };
        watcher_.ThenAnswer(answer);
        ::SendMessageW(form_->HolovarBut.Handle(), BM_CLICK, 0, 0);
        return text;
    }

    // Checks one run of the session; false when it went wrong.
    bool Run(int run) {
        switch (KindOfRun(run)) {
            case RunKind::kConverts: {
                const std::size_t which = static_cast<std::size_t>(run) % std::size(kSizes);
                const std::string& input = inputs_[which];
                const std::string output = input.substr(0, input.size() - 4) + "2.txt";
                const std::string text = ConvertFromTheButton(input);
                EXPECT_EQ(text, "Changes were saved to file " + output + ".");
                EXPECT_EQ(ReadFile(output), copies_[which]);
                return text == "Changes were saved to file " + output + "." &&
                       ReadFile(output) == copies_[which];
            }
            case RunKind::kMissingInput: {
                // The button is enabled while the file is there; it goes before the click.
                const std::string input = WriteFile("chybi.txt", kCzechLine);
                form_->Edit1.SetText(input);
                std::filesystem::remove(test_support::FileSystemPath(input));
                const std::string text = ConvertFromTheButton(input);
                EXPECT_EQ(text, "File not found.");
                return text == "File not found.";
            }
            case RunKind::kFolderInTheWay: {
                const std::string text = ConvertFromTheButton(blocked_input_);
                EXPECT_EQ(text, "Is a directory.");
                return text == "Is a directory.";
            }
        }
        return false;
    }

    // Opens the About window with its button and closes it with its OK button.
    bool OpenAndCloseTheAboutWindow() {
        bool opened = false;
        watcher_.ThenAnswer([&](HWND about) {
            opened = true;
            ::SendMessageW(FindAboutBoxChildren(about, forms::ScreenDpi(about)).ok_button, BM_CLICK,
                           0, 0);
        });
        ::SendMessageW(form_->AboutBut.Handle(), BM_CLICK, 0, 0);
        EXPECT_TRUE(opened) << "no About window showed";
        return opened;
    }

    std::vector<std::string> inputs_;
    std::vector<std::string> copies_;
    std::string blocked_input_;
};

TEST_F(SoakTest, AThousandRunsWithTheAboutWindowBetweenThemLeaveTheProcessAsItWas) {
    // Every kind of run once first, so that what the system makes on first use is there
    // before the figures are taken.
    for (int run = 0; run < 20; ++run) {
        ASSERT_TRUE(Run(run));
        ASSERT_TRUE(OpenAndCloseTheAboutWindow());
    }
    const ProcessFigures before = MeasureProcess();

    int failed_runs = 0;
    int converted = 0;
    int about_windows = 0;
    for (int run = 0; run < kRuns; ++run) {
        if (!Run(run)) ++failed_runs;
        if (KindOfRun(run) == RunKind::kConverts) ++converted;
        if (run % kRunsPerAboutWindow == kRunsPerAboutWindow / 2) {
            ASSERT_TRUE(OpenAndCloseTheAboutWindow()) << "after run " << run;
            ++about_windows;
        }
        ASSERT_LE(failed_runs, 5) << "run " << run << ": too many runs went wrong to go on";
    }
    EXPECT_EQ(form_->Caption(), "Holovar");
    const ProcessFigures after = MeasureProcess();

    std::cout << "[ figures  ] soak of " << kRuns << " runs (" << converted << " converted, "
              << kRuns - converted << " failing on purpose), the About window " << about_windows
              << " times between them: "
              << "before: " << DescribeFigures(before) << "; after: " << DescribeFigures(after)
              << "; runs that went wrong: " << failed_runs << "\n";
    EXPECT_EQ(failed_runs, 0);
    EXPECT_LE(after.handles, before.handles + kObjectsAllowed);
    EXPECT_LE(after.gdi_objects, before.gdi_objects + kObjectsAllowed);
    EXPECT_LE(after.user_objects, before.user_objects + kObjectsAllowed);
    EXPECT_LE(after.private_bytes, before.private_bytes + kPrivateBytesAllowed);
}

}  // namespace
}  // namespace holovar
