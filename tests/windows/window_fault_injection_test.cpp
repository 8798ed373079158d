// Every file operation of a run started from the main window made to fail in turn: the error
// box says what went wrong, no completion message comes, the caption keeps its last progress,
// the input keeps its bytes, the older copy stays as it was, no other file is left in the
// folder, no file stays open, and the window converts again afterwards.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <iostream>
#include <set>
#include <string>
#include <string_view>

#include "platform/byte_file.h"
#include "tests/file_faults/file_faults.h"
#include "tests/file_faults/injected_faults.h"
#include "tests/windows/main_window_fixture.h"

namespace holovar {
namespace {

using platform::file_faults::FileCall;
using platform::file_faults::SystemError;

TEST_F(MainWindowTest, EachFailingFileOperationGivesItsErrorBoxAndTheWindowGoesOn) {
    // Two and a half buffers: full reads and writes, and a last short one.
    const std::size_t size = platform::kByteFileBufferSize * 5 / 2;
    const std::string input = WriteFile("dopis.txt", Repeated(kCzechLine, size));
    const std::string output = FolderPath() + "dopis2.txt";
    const std::string completion = "Changes were saved to file " + output + ".";
    TForm1& form = StartProgram();
    form.Edit1.SetText(input);
    const auto convert = [&] { ::SendMessageW(form.HolovarBut.Handle(), BM_CLICK, 0, 0); };
    // A run over the copy of the run before, whose file calls are counted, call `failing` failing
    // with `code`, from the user's Yes to the question whether to replace that copy: the calls
    // counted are the run's own. False when no question came.
    const auto convert_over_the_copy = [&](std::size_t failing, std::uint32_t code) {
        bool asked = false;
        watcher_.ThenAnswer([&](HWND box) {
            asked = ReadBox(box).question;
            if (!asked) return PressButton(box, IDOK);
            platform::file_faults::StartCounting(failing, code);
            PressButton(box, IDYES);
        });
        convert();
        platform::file_faults::StopCounting();
        return asked;
    };

    // The calls of a run that finds a copy there already, as every later run does.
    convert();
    const std::size_t captions_before = recorder_->Captions().size();
    ASSERT_TRUE(convert_over_the_copy(0, 0)) << "no question before the copy was replaced";
    const std::vector<platform::file_faults::FileCallRecord> calls =
        platform::file_faults::CallsMade();
    ASSERT_EQ(watcher_.Boxes().size(), 2u);
    ASSERT_EQ(watcher_.Boxes().back().text, completion);
    const std::vector<std::string> all_captions = recorder_->Captions();
    const std::vector<std::string> progress(all_captions.begin() + captions_before,
                                            all_captions.end());
    // Numbered from 1, as the calls are counted: after it, the copy is in place.
    const std::size_t put_in_place =
        calls.rend() - std::find_if(calls.rbegin(), calls.rend(),
                                    [](const auto& c) { return c.call == FileCall::kName; });
    ASSERT_GT(put_in_place, 0u) << "the copy was never given its name";

    const auto folder_names = [this] {
        std::set<std::string> names;
        for (const auto& entry :
             std::filesystem::directory_iterator(test_support::FileSystemPath(FolderPath()))) {
            names.insert(test_support::ProgramPath(entry.path().filename()));
        }
        return names;
    };
    const std::set<std::string> names_before = folder_names();
    std::size_t injected = 0;
    std::size_t reported = 0;
    std::size_t completed = 0;
    std::size_t inputs_changed = 0;
    std::size_t files_left_open = 0;
    for (const test_support::InjectedFault& fault : test_support::kInjectedFaults) {
        const std::uint32_t code = platform::file_faults::SystemErrorCode(fault.error);
        for (std::size_t failing = 1; failing <= calls.size(); ++failing) {
            SCOPED_TRACE(std::string(fault.text) + " at call " + std::to_string(failing));
            const std::size_t boxes_before = watcher_.Boxes().size();
            const std::size_t captions_until_now = recorder_->Captions().size();
            const std::size_t files_open = platform::file_faults::OpenFileCount();
            ASSERT_TRUE(convert_over_the_copy(failing, code)) << "no question came";
            ++injected;

            ASSERT_EQ(watcher_.Boxes().size(), boxes_before + 1);
            const SeenBox& box = watcher_.Boxes().back();
            if (ReadFile(input) != Repeated(kCzechLine, size)) ++inputs_changed;
            if (platform::file_faults::OpenFileCount() != files_open) ++files_left_open;
            EXPECT_EQ(ReadFile(input), Repeated(kCzechLine, size));
            EXPECT_EQ(platform::file_faults::OpenFileCount(), files_open);
            EXPECT_EQ(folder_names(), names_before) << "a file of the copy was left behind";
            const std::vector<std::string> captions = recorder_->Captions();
            const std::vector<std::string> run_captions(captions.begin() + captions_until_now,
                                                        captions.end());
            const FileCall call = calls[failing - 1].call;
            if (box.text == completion) {
                // "Nothing is there" answers a question about the copy's name (is it the input?
                // is anything there to replace?): the run goes on, as it does without the
                // folder's own path, which the given one then stands for. Once the copy is in
                // place, no failure undoes it.
                EXPECT_TRUE(failing > put_in_place || call == FileCall::kFolderPath ||
                            ((call == FileCall::kLookup || call == FileCall::kName) &&
                             fault.error == SystemError::kNotFound));
                EXPECT_EQ(box.text, completion);
                EXPECT_EQ(run_captions, progress);
                ++completed;
                continue;
            }
            ++reported;
            EXPECT_EQ(box.caption, "Holovar");
            EXPECT_EQ(box.text, std::string(fault.text) + ".");
            EXPECT_EQ(box.icon, ::LoadIconW(nullptr, IDI_ERROR));
            // The caption keeps the last progress text it had, or stays as it was.
            ASSERT_LE(run_captions.size(), progress.size() - 1);
            EXPECT_TRUE(std::equal(run_captions.begin(), run_captions.end(), progress.begin()));
            EXPECT_EQ(form.Caption(), run_captions.empty() ? "Holovar" : run_captions.back());
            // The copy of the run before stays as it was.
            EXPECT_EQ(ReadFile(output), Repeated(kPlainLine, size));
            // The next run starts from the bare caption, as a new one would.
            form.SetCaption("Holovar");
        }
    }
    // The window still converts.
    convert();
    EXPECT_EQ(ReadFile(output), Repeated(kPlainLine, size));
    EXPECT_EQ(watcher_.Boxes().back().text, completion);
    std::cout << "[ figures  ] main window: failures injected: " << injected
              << "; runs ended with the error's text in the error box: " << reported
              << "; runs completed (on a \"not found\" lookup, the folder's path, or a failure "
                 "after the copy was put in place): "
              << completed << "; inputs changed: " << inputs_changed
              << "; files left open: " << files_left_open << "\n";
}

}  // namespace
}  // namespace holovar
