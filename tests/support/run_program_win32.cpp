// Runs a program on Windows: CreateProcessW with the standard handles set to files.
#include <iterator>
#include <optional>
#include <stdexcept>
#include <string>

#include "platform/win32.h"
#include "platform/win32_text.h"
#include "tests/support/run_program.h"

namespace holovar::test_support {

namespace {

class OwnedHandle {
  public:
    explicit OwnedHandle(HANDLE handle) : handle_(handle) {}
    ~OwnedHandle() {
        if (handle_ != nullptr && handle_ != INVALID_HANDLE_VALUE) ::CloseHandle(handle_);
    }
    OwnedHandle(const OwnedHandle&) = delete;
    OwnedHandle& operator=(const OwnedHandle&) = delete;

    HANDLE get() const { return handle_; }

  private:
    HANDLE handle_;
};

// A file that the started program inherits as one of its standard handles; with `access`
// GENERIC_READ, an empty one that it cannot write.
OwnedHandle CreateInheritedFile(const std::string& path, DWORD access = GENERIC_WRITE) {
    SECURITY_ATTRIBUTES inherited{sizeof(SECURITY_ATTRIBUTES), nullptr, TRUE};
    const HANDLE file = ::CreateFileW(platform::Wide(path).c_str(), access, FILE_SHARE_READ,
                                      &inherited, CREATE_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr);
    if (file == INVALID_HANDLE_VALUE) throw std::runtime_error("cannot create " + path);
    return OwnedHandle(file);
}

// The writing end of a pipe whose reading end is closed, which the started program inherits.
OwnedHandle CreatePipeWithoutReader() {
    SECURITY_ATTRIBUTES inherited{sizeof(SECURITY_ATTRIBUTES), nullptr, TRUE};
    HANDLE reading = nullptr;
    HANDLE writing = nullptr;
    if (!::CreatePipe(&reading, &writing, &inherited, 0)) throw std::runtime_error("no pipe");
    ::CloseHandle(reading);
    return OwnedHandle(writing);
}

OwnedHandle CreateInheritedOutput(const ProgramRun& run) {
    switch (run.output_kind) {
        case OutputKind::kFile:
            break;
        case OutputKind::kReadOnlyFile:
            return CreateInheritedFile(run.output_file, GENERIC_READ);
        case OutputKind::kPipeWithoutReader:
            return CreatePipeWithoutReader();
    }
    return CreateInheritedFile(run.output_file);
}

// The console's input, which the started program inherits with the console itself. Wine starts
// a program whose standard handles are no console on a console without a window, whose input
// cannot be opened: the test program then gets a console of its own, its standard handles left
// as they were.
OwnedHandle OpenInheritedConsoleInput() {
    SECURITY_ATTRIBUTES inherited{sizeof(SECURITY_ATTRIBUTES), nullptr, TRUE};
    const auto open = [&] {
        return ::CreateFileW(L"CONIN$", GENERIC_READ | GENERIC_WRITE,
                             FILE_SHARE_READ | FILE_SHARE_WRITE, &inherited, OPEN_EXISTING, 0,
                             nullptr);
    };
    HANDLE console = open();
    if (console == INVALID_HANDLE_VALUE) {
        const DWORD streams[] = {STD_INPUT_HANDLE, STD_OUTPUT_HANDLE, STD_ERROR_HANDLE};
        HANDLE handles[std::size(streams)];
        for (std::size_t index = 0; index < std::size(streams); ++index) {
            handles[index] = ::GetStdHandle(streams[index]);
        }
        ::FreeConsole();
        const bool allocated = ::AllocConsole() != 0;
        for (std::size_t index = 0; index < std::size(streams); ++index) {
            ::SetStdHandle(streams[index], handles[index]);
        }
        if (allocated) console = open();
    }
    if (console == INVALID_HANDLE_VALUE) throw std::runtime_error("no console");
    return OwnedHandle(console);
}

// A file, or the null device, that the started program inherits as its standard input.
OwnedHandle OpenInheritedInput(const std::string& path) {
    SECURITY_ATTRIBUTES inherited{sizeof(SECURITY_ATTRIBUTES), nullptr, TRUE};
    const std::wstring name = path.empty() ? L"NUL" : platform::Wide(path);
    const HANDLE file = ::CreateFileW(name.c_str(), GENERIC_READ, FILE_SHARE_READ, &inherited,
                                      OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
    if (file == INVALID_HANDLE_VALUE) throw std::runtime_error("cannot open " + path);
    return OwnedHandle(file);
}

// One argument quoted so that the program's CommandLineToArgvW gives it back unchanged:
// backslashes count only before a quote, where each is doubled.
void AppendQuoted(std::wstring& line, const std::wstring& argument) {
    line += L'"';
    std::size_t backslashes = 0;
    for (const wchar_t c : argument) {
        if (c == L'\\') {
            ++backslashes;
            continue;
        }
        line.append(c == L'"' ? backslashes * 2 + 1 : backslashes, L'\\');
        backslashes = 0;
        line += c;
    }
    line.append(backslashes * 2, L'\\');
    line += L'"';
}

// The program's full name: a path rooted at "/", as the build names it, is on the current drive.
std::wstring FullName(const std::string& program) {
    const std::wstring name = platform::Wide(program);
    std::wstring full(MAX_PATH, L'\0');
    const DWORD length =
        ::GetFullPathNameW(name.c_str(), static_cast<DWORD>(full.size()), full.data(), nullptr);
    if (length == 0 || length >= full.size()) throw std::runtime_error("no full name: " + program);
    full.resize(length);
    return full;
}

// A pipe whose reading end the started program inherits as its standard input.
struct InputPipe {
    HANDLE reading = nullptr;
    HANDLE writing = nullptr;
};

InputPipe CreateInputPipe() {
    SECURITY_ATTRIBUTES inherited{sizeof(SECURITY_ATTRIBUTES), nullptr, TRUE};
    InputPipe pipe;
    // The writing end stays with us: a program that held it too would never see the end.
    if (!::CreatePipe(&pipe.reading, &pipe.writing, &inherited, 0) ||
        !::SetHandleInformation(pipe.writing, HANDLE_FLAG_INHERIT, 0)) {
        throw std::runtime_error("no pipe");
    }
    return pipe;
}

// Writes `bytes` into the pipe; a program that stopped reading ends the writing.
void Feed(HANDLE pipe, const std::string& bytes) {
    for (std::size_t done = 0; done < bytes.size();) {
        DWORD written = 0;
        if (!::WriteFile(pipe, bytes.data() + done, static_cast<DWORD>(bytes.size() - done),
                         &written, nullptr)) {
            return;
        }
        done += written;
    }
}

}  // namespace

int RunProgram(const ProgramRun& run) {
    const std::wstring program = FullName(run.program);
    std::wstring line;
    AppendQuoted(line, program);
    for (const std::string& argument : run.arguments) {
        line += L' ';
        if (run.arguments_as_typed) {
            line += platform::Wide(argument);
        } else {
            AppendQuoted(line, platform::Wide(argument));
        }
    }

    const OwnedHandle output = CreateInheritedOutput(run);
    const OwnedHandle error = CreateInheritedFile(run.error_file);
    const InputPipe pipe = run.piped_input ? CreateInputPipe() : InputPipe{};
    std::optional<OwnedHandle> pipe_writing;
    pipe_writing.emplace(pipe.writing);
    // Only the program keeps the reading end once started, so that its end breaks the pipe.
    std::optional<OwnedHandle> pipe_reading;
    pipe_reading.emplace(pipe.reading);
    const OwnedHandle input = run.input_is_terminal ? OpenInheritedConsoleInput()
                              : run.piped_input     ? OwnedHandle(nullptr)
                                                    : OpenInheritedInput(run.input_file);
    STARTUPINFOW startup{};
    startup.cb = sizeof(startup);
    startup.dwFlags = STARTF_USESTDHANDLES;
    startup.hStdInput = run.piped_input && !run.input_is_terminal ? pipe.reading : input.get();
    startup.hStdOutput = output.get();
    startup.hStdError = error.get();
    PROCESS_INFORMATION started{};
    if (!::CreateProcessW(program.c_str(), line.data(), nullptr, nullptr, TRUE, 0, nullptr,
                          platform::Wide(run.working_folder).c_str(), &startup, &started)) {
        throw std::runtime_error("cannot start " + run.program);
    }
    const OwnedHandle process(started.hProcess);
    const OwnedHandle thread(started.hThread);
    pipe_reading.reset();
    if (run.piped_input) Feed(pipe_writing->get(), *run.piped_input);
    pipe_writing.reset();

    DWORD status = 0;
    if (::WaitForSingleObject(process.get(), INFINITE) != WAIT_OBJECT_0 ||
        !::GetExitCodeProcess(process.get(), &status)) {
        throw std::runtime_error("cannot wait for " + run.program);
    }
    return static_cast<int>(status);
}

}  // namespace holovar::test_support
