// The fixture's files live in a fresh temporary folder per test; the language file beside the
// program is removed before and after each test.
#include "tests/windows/main_window_fixture.h"

#include <filesystem>

#include "conversion/product_name.h"
#include "language/language_file.h"
#include "platform/path_parts.h"
#include "platform/program_file.h"
#include "platform/win32_text.h"

namespace holovar {

// Sets the scene for the main window tests: input files in a folder of the test's own, one
// language file beside the test program, and a window that is made on request. A test writes its
// files first and then calls StartProgram, because a language file written later misses the
// window's creation. The language file stays from one start to the next within a test and is
// removed only by the constructor and destructor. StartProgram also moves form_ and recorder_ to
// the newest window, and both share the application and log with the earlier ones.
std::string LanguageFilePath() {
    return std::string(platform::DirectoryPart(platform::ProgramFileName())) +
           std::string(kLanguageFileName);
}

namespace {

void RemoveLanguageFile() {
    std::filesystem::remove(test_support::FileSystemPath(LanguageFilePath()));
}

}  // namespace

std::string ShippedLanguageFile(std::string_view current) {
    const std::string program = platform::ProgramFileName();
    std::string file =
        ReadFile(std::string(platform::DirectoryPart(program)) + "shipped_language.ini");
    // The line feed in the search text ties the match to the start of a line, so a key that merely
    // ends in "Current" is passed over.
    const std::size_t key = file.find("\nCurrent=");
    EXPECT_NE(key, std::string::npos) << "the shipped file names no language";
    // EXPECT_NE records the failure and runs on. Without this return, npos plus the 9 characters
    // of the search text would wrap round to index 8.
    if (key == std::string::npos) return file;
    const std::size_t value = key + std::string_view("\nCurrent=").size();
    // Only the value is exchanged, up to its line end. If no line end follows, the count is larger
    // than what is left and replace stops at the end of the text.
    return file.replace(value, file.find_first_of("\r\n", value) - value, current);
}

// Whole lines are added until `size` is reached, then the surplus is cut: 1000 bytes of the
// 41-byte kPlainLine take 25 copies, 1025 bytes, and the last line keeps 16 bytes. `line` must not
// be empty unless `size` is 0, or the loop would not end.
std::string Repeated(std::string_view line, std::size_t size) {
    std::string text;
    while (text.size() < size) text += line;
    text.resize(size);
    return text;
}

std::string QuotedPaths(const std::vector<std::string>& paths) {
    std::string text;
    for (const std::string& path : paths) text += (text.empty() ? "\"" : " \"") + path + "\"";
    return text;
}

std::string ReadFile(std::string_view path) { return test_support::ReadBytes(path).value_or(""); }

MainWindowTest::MainWindowTest() { RemoveLanguageFile(); }

MainWindowTest::~MainWindowTest() {
    RemoveLanguageFile();
    // A closed main window leaves its request to end the program in the queue.
    MSG quit;
    ::PeekMessageW(&quit, nullptr, WM_QUIT, WM_QUIT, PM_REMOVE);
}

TForm1& MainWindowTest::StartProgram() {
    application_.SetTitle(kProductName);
    form_ = &application_.CreateForm<TForm1>();
    // Attached before Show, so the recorder is there when the window appears. On a second start,
    // emplace destroys the previous window's recorder first.
    recorder_.emplace(form_->Handle(), log_);
    form_->Show();
    return *form_;
}

std::string MainWindowTest::WriteFile(std::string_view name, std::string_view bytes) {
    const std::string path = folder_.PathOf(name);
    std::filesystem::create_directories(test_support::FileSystemPath(path).parent_path());
    test_support::WriteBytes(path, bytes);
    return path;
}

void MainWindowTest::WriteLanguageFile(std::string_view bytes) {
    test_support::WriteBytes(LanguageFilePath(), bytes);
}

void MainWindowTest::Type(HWND window, std::string_view text) {
    // One message goes out per UTF-16 unit, so a character beyond U+FFFF would arrive as two.
    for (const wchar_t character : platform::Wide(text)) {
        ::SendMessageW(window, WM_CHAR, character, 1);
    }
}

void MainWindowTest::PressBackspace(HWND window) { ::SendMessageW(window, WM_CHAR, VK_BACK, 1); }

void MainWindowTest::PostClick(const forms::Button& button) {
    ::PostMessageW(button.Handle(), BM_CLICK, 0, 0);
}

}  // namespace holovar
