// On Windows others may read the input during a run but not write, shorten or remove it: the
// run's open file keeps them from it, and the copy is the whole input. A file that another
// program already holds open for writing is read all the same. A copy's name that Windows keeps
// for a device is refused.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <iostream>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <system_error>

#include "conversion/conversion_run.h"
#include "platform/win32.h"
#include "platform/win32_text.h"
#include "tests/conversion/run_samples.h"
#include "tests/support/helper_program.h"
#include "tests/support/temp_folder.h"

namespace holovar {
namespace {

namespace fs = std::filesystem;
using test_support::FileSystemPath;
using test_support::ReadBytes;

struct InputChange {
    std::string_view what;
    // True when the change was made.
    std::function<bool(const fs::path& input)> change;
};

TEST(RealFaults, NoOneCanChangeTheInputDuringTheRun) {
    const InputChange changes[] = {
        {"written",
         [](const fs::path& input) {
             return std::ofstream(input, std::ios::binary | std::ios::app).is_open();
         }},
        {"shrunk",
         [](const fs::path& input) {
             std::error_code error;
             fs::resize_file(input, 1, error);
             return !error;
         }},
        {"removed",
         [](const fs::path& input) {
             std::error_code error;
             return fs::remove(input, error);
         }},
    };
    const std::string original(3 * platform::kByteFileBufferSize, '\xE8');  // "č"
    const std::string copy(original.size(), 'c');
    std::size_t tried = 0;
    for (const InputChange& row : changes) {
        SCOPED_TRACE(row.what);
        test_support::TempFolder folder;
        const std::string input = folder.PathOf("dopis.txt");
        test_support::WriteBytes(input, original);
        test_support::RecordingWindow window;
        bool changed = false;
        window.on_events = [&](std::size_t call) {
            if (call == 1) changed = row.change(FileSystemPath(input));
        };
        EXPECT_EQ(test_support::CopyBeside(input, window), folder.PathOf("dopis2.txt"));
        EXPECT_FALSE(changed);
        EXPECT_EQ(ReadBytes(input), original);
        EXPECT_EQ(ReadBytes(folder.PathOf("dopis2.txt")), copy);
        ++tried;
    }
    std::cout << "[ figures  ] real faults tried: " << tried
              << " changes of the input refused during the run\n";
}

// The file at a path held open for writing by another program, hold_open_for_writing, as long
// as this lives.
class HeldOpenFile {
  public:
    explicit HeldOpenFile(std::string_view path) {
        SECURITY_ATTRIBUTES inherited{sizeof(SECURITY_ATTRIBUTES), nullptr, TRUE};
        HANDLE holders_input = nullptr;
        HANDLE holders_output = nullptr;
        if (!::CreatePipe(&holders_input, &input_, &inherited, 0) ||
            !::CreatePipe(&output_, &holders_output, &inherited, 0)) {
            throw std::runtime_error("cannot make the holder's pipes");
        }
        // Only the holder's ends are its own: the input ends when ours closes.
        ::SetHandleInformation(input_, HANDLE_FLAG_INHERIT, 0);
        ::SetHandleInformation(output_, HANDLE_FLAG_INHERIT, 0);
        const std::wstring program =
            platform::Wide(test_support::HelperProgram(HOLOVAR_HELPER_HOLD_OPEN_FOR_WRITING));
        std::wstring line = L"\"" + program + L"\" \"" + platform::Wide(path) + L"\"";
        STARTUPINFOW startup{};
        startup.cb = sizeof(startup);
        startup.dwFlags = STARTF_USESTDHANDLES;
        startup.hStdInput = holders_input;
        startup.hStdOutput = holders_output;
        startup.hStdError = ::GetStdHandle(STD_ERROR_HANDLE);
        const BOOL started = ::CreateProcessW(program.c_str(), line.data(), nullptr, nullptr, TRUE,
                                              0, nullptr, nullptr, &startup, &holder_);
        ::CloseHandle(holders_input);
        ::CloseHandle(holders_output);
        if (!started) throw std::runtime_error("cannot start hold_open_for_writing");
        ::CloseHandle(holder_.hThread);
        // It says so once the file is open; it ends without a word when it cannot open it.
        std::string said;
        char byte = 0;
        DWORD count = 0;
        while (::ReadFile(output_, &byte, 1, &count, nullptr) && count == 1 && byte != '\n') {
            if (byte != '\r') said += byte;  // its standard output ends lines with CR LF
        }
        held_ = said == "held";
    }

    ~HeldOpenFile() {
        ::CloseHandle(input_);
        ::WaitForSingleObject(holder_.hProcess, INFINITE);
        ::CloseHandle(holder_.hProcess);
        ::CloseHandle(output_);
    }

    HeldOpenFile(const HeldOpenFile&) = delete;
    HeldOpenFile& operator=(const HeldOpenFile&) = delete;

    bool Held() const { return held_; }

  private:
    HANDLE input_ = nullptr;
    HANDLE output_ = nullptr;
    PROCESS_INFORMATION holder_{};
    bool held_ = false;
};

TEST(RealFaults, AFileThatAnotherProgramHoldsOpenForWritingIsConverted) {
    test_support::TempFolder folder;
    const std::string input = folder.PathOf("zápis.log");
    const std::string original(3 * platform::kByteFileBufferSize, '\xE8');  // "č"
    test_support::WriteBytes(input, original);
    const HeldOpenFile held(input);
    ASSERT_TRUE(held.Held()) << "the other program could not open the file";

    test_support::RecordingWindow window;
    EXPECT_EQ(test_support::CopyBeside(input, window), folder.PathOf("zápis2.log"));
    EXPECT_EQ(ReadBytes(folder.PathOf("zápis2.log")), std::string(original.size(), 'c'));
    EXPECT_EQ(ReadBytes(input), original);
}

TEST(RealFaults, ACopysNameThatWindowsKeepsForADeviceIsRefusedAndNothingIsWritten) {
    test_support::TempFolder folder;
    // COM.txt gives the copy COM2.txt, the second serial port.
    const std::string input = folder.PathOf("COM.txt");
    test_support::WriteBytes(input, "\xE8");  // "č"
    test_support::RecordingWindow window;
    const std::optional<platform::IoError> error = test_support::RunOn(input, window);
    ASSERT_TRUE(error) << "the run reported a copy on a device";
    EXPECT_STREQ(error->what(), "The name COM2.txt is reserved for a device");
    EXPECT_EQ(error->File(), folder.PathOf("COM2.txt"));
    EXPECT_EQ(window.events_calls, 0u);
    EXPECT_EQ(ReadBytes(input), "\xE8");
    std::size_t names = 0;
    for ([[maybe_unused]] const auto& entry :
         fs::directory_iterator(FileSystemPath(folder.Path()))) {
        ++names;
    }
    EXPECT_EQ(names, 1u) << "the run left a file";
    std::cout << "[ figures  ] real faults tried: 1 copy's name kept for a device\n";
}

}  // namespace
}  // namespace holovar
