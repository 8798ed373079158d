// Runs a program on Windows: CreateProcessW with the standard handles set as the run asks; its
// pipes fed and read by threads of their own while it runs, then wait.
#include <algorithm>
#include <functional>
#include <iterator>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <thread>
#include <utility>
#include <vector>

#include "platform/win32.h"
#include "platform/win32_text.h"
#include "tests/support/run_program.h"
#include "tests/support/unix_side_win32.h"

namespace holovar::test_support {

namespace {

class OwnedHandle {
  public:
    OwnedHandle() = default;
    explicit OwnedHandle(HANDLE handle) : handle_(handle) {}
    ~OwnedHandle() { Close(); }
    OwnedHandle(OwnedHandle&& other) noexcept : handle_(std::exchange(other.handle_, nullptr)) {}
    OwnedHandle& operator=(OwnedHandle&& other) noexcept {
        if (this != &other) {
            Close();
            handle_ = std::exchange(other.handle_, nullptr);
        }
        return *this;
    }

    HANDLE get() const { return handle_; }
    void Close() {
        if (handle_ != nullptr && handle_ != INVALID_HANDLE_VALUE) ::CloseHandle(handle_);
        handle_ = nullptr;
    }

  private:
    HANDLE handle_ = nullptr;
};

// A file that the started program inherits as one of its standard handles.
OwnedHandle OpenInheritedFile(const std::wstring& name, DWORD access, DWORD disposition) {
    SECURITY_ATTRIBUTES inherited{sizeof(SECURITY_ATTRIBUTES), nullptr, TRUE};
    const HANDLE file = ::CreateFileW(name.c_str(), access, FILE_SHARE_READ | FILE_SHARE_WRITE,
                                      &inherited, disposition, FILE_ATTRIBUTE_NORMAL, nullptr);
    if (file == INVALID_HANDLE_VALUE) {
        throw std::runtime_error("cannot open " + platform::Narrow(name));
    }
    return OwnedHandle(file);
}

// A pipe of which one end, the program's, is inherited; the other stays with the test: a
// program that held it too would never see the pipe's end.
struct Pipe {
    OwnedHandle reading;
    OwnedHandle writing;
};

Pipe CreatePipeForProgram(bool program_reads) {
    SECURITY_ATTRIBUTES inherited{sizeof(SECURITY_ATTRIBUTES), nullptr, TRUE};
    HANDLE reading = nullptr;
    HANDLE writing = nullptr;
    if (!::CreatePipe(&reading, &writing, &inherited, 0)) throw std::runtime_error("no pipe");
    Pipe pipe{OwnedHandle(reading), OwnedHandle(writing)};
    const HANDLE tests_end = program_reads ? writing : reading;
    if (!::SetHandleInformation(tests_end, HANDLE_FLAG_INHERIT, 0)) {
        throw std::runtime_error("no pipe");
    }
    return pipe;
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

// One standard handle as the program gets it, and what the test keeps of it while it runs.
struct Stream {
    OwnedHandle program_end;  // none for a closed stream
    OwnedHandle test_end;     // the end of a pipe that the test feeds or reads
};

Stream OpenInput(const ProgramRun& run) {
    switch (run.input_kind) {
        case InputKind::kFile: {
            const std::wstring name =
                run.input_file.empty() ? L"NUL" : platform::Wide(run.input_file);
            return {OpenInheritedFile(name, GENERIC_READ, OPEN_EXISTING), OwnedHandle()};
        }
        case InputKind::kPipe: {
            Pipe pipe = CreatePipeForProgram(true);
            return {std::move(pipe.reading), std::move(pipe.writing)};
        }
        case InputKind::kTerminal:
            return {OpenInheritedConsoleInput(), OwnedHandle()};
        case InputKind::kClosed:
            break;
    }
    return {};
}

Stream OpenOutput(OutputKind kind, const std::string& file) {
    switch (kind) {
        case OutputKind::kFile:
            return {file.empty()
                        ? OpenInheritedFile(L"NUL", GENERIC_WRITE, OPEN_EXISTING)
                        : OpenInheritedFile(platform::Wide(file), GENERIC_WRITE, CREATE_ALWAYS),
                    OwnedHandle()};
        case OutputKind::kReadOnlyFile:
            return {OpenInheritedFile(platform::Wide(file), GENERIC_READ, CREATE_ALWAYS),
                    OwnedHandle()};
        case OutputKind::kPipe: {
            Pipe pipe = CreatePipeForProgram(false);
            return {std::move(pipe.writing), std::move(pipe.reading)};
        }
        case OutputKind::kPipeWithoutReader:
            return {CreatePipeForProgram(false).writing, OwnedHandle()};
        case OutputKind::kFullDevice:
            // Windows has no such device; Wine reaches the one of its Unix side.
            return {OpenInheritedFile(DosNameOfUnixFile("/dev/full"), GENERIC_WRITE, OPEN_EXISTING),
                    OwnedHandle()};
        case OutputKind::kTerminal:
            throw std::runtime_error("a console's text is not read back on Windows");
        case OutputKind::kClosed:
            break;
    }
    return {};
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

std::wstring CommandLineOf(const ProgramRun& run, const std::wstring& program) {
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
    return line;
}

// Writes `bytes` into the pipe and closes it; a program that stopped reading ends the writing.
void Feed(OwnedHandle pipe, std::string_view bytes) {
    while (!bytes.empty()) {
        DWORD written = 0;
        if (!::WriteFile(pipe.get(), bytes.data(), static_cast<DWORD>(bytes.size()), &written,
                         nullptr)) {
            return;
        }
        bytes.remove_prefix(written);
    }
}

// Reads a pipe to its end, taking at most `limit` bytes; then closes it.
void Drain(OwnedHandle source, std::optional<std::size_t> limit, std::string& text) {
    char buffer[1 << 16];
    while (!limit || text.size() < *limit) {
        const std::size_t wanted =
            limit ? std::min(sizeof buffer, *limit - text.size()) : sizeof buffer;
        DWORD count = 0;
        if (!::ReadFile(source.get(), buffer, static_cast<DWORD>(wanted), &count, nullptr) ||
            count == 0) {
            return;
        }
        text.append(buffer, count);
    }
}

}  // namespace

ProgramEnd RunToEnd(const ProgramRun& run) {
    // What only the POSIX half does, which no Windows test has needed.
    if (!run.shell_line.empty()) throw std::runtime_error("no POSIX shell: " + run.shell_line);
    if (!run.environment.empty()) throw std::runtime_error("no environment of a run's own");
    if (run.output_read_limit && run.output_kind != OutputKind::kPipe) {
        throw std::runtime_error("a limit to reading standard output needs a pipe");
    }
    const std::wstring program = FullName(run.program);
    std::wstring line = CommandLineOf(run, program);
    Stream input = OpenInput(run);
    Stream output = OpenOutput(run.output_kind, run.output_file);
    Stream error = OpenOutput(run.error_kind, run.error_file);

    STARTUPINFOW startup{};
    startup.cb = sizeof(startup);
    startup.dwFlags = STARTF_USESTDHANDLES;
    startup.hStdInput = input.program_end.get();
    startup.hStdOutput = output.program_end.get();
    startup.hStdError = error.program_end.get();
    PROCESS_INFORMATION started{};
    if (!::CreateProcessW(program.c_str(), line.data(), nullptr, nullptr, TRUE, 0, nullptr,
                          platform::Wide(run.working_folder).c_str(), &startup, &started)) {
        throw std::runtime_error("cannot start " + run.program);
    }
    const OwnedHandle process(started.hProcess);
    const OwnedHandle thread(started.hThread);
    // Only the program keeps its ends, so that its end breaks the pipes.
    for (Stream* stream : {&input, &output, &error}) stream->program_end.Close();

    ProgramEnd end;
    {
        // Each joins when the block ends, once its pipe is done with.
        std::vector<std::jthread> streams;
        if (run.input_kind == InputKind::kPipe) {
            streams.emplace_back(Feed, std::move(input.test_end),
                                 std::string_view(run.piped_input));
        }
        if (output.test_end.get() != nullptr) {
            streams.emplace_back(Drain, std::move(output.test_end), run.output_read_limit,
                                 std::ref(end.output));
        }
        if (error.test_end.get() != nullptr) {
            streams.emplace_back(Drain, std::move(error.test_end), std::nullopt,
                                 std::ref(end.error));
        }
    }
    DWORD status = 0;
    if (::WaitForSingleObject(process.get(), INFINITE) != WAIT_OBJECT_0 ||
        !::GetExitCodeProcess(process.get(), &status)) {
        throw std::runtime_error("cannot wait for " + run.program);
    }
    end.status = static_cast<int>(status);
    return end;
}

int RunProgram(const ProgramRun& run) { return RunToEnd(run).status; }

}  // namespace holovar::test_support
