// holovar-cli as a filter on real pipes: the same copy as of a file, in as little memory; a
// standard output that is full or closed; one whose reader goes away, as head -c 1 does; and a
// terminal with no file.
#include <fcntl.h>
#include <stdlib.h>
#include <sys/wait.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <cerrno>
#include <csignal>
#include <cstdint>
#include <cstdio>
#include <iostream>
#include <optional>
#include <set>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "tests/support/cp1250.h"
#include "tests/support/temp_folder.h"

namespace holovar {
namespace {

using test_support::ReadBytes;
using test_support::TempFolder;
using test_support::WriteBytes;

enum class Input { kPipe, kTerminal, kFile };
// kLeftByReader: a pipe whose reader takes one byte and goes away, as head -c 1 does.
enum class Output { kFile, kFull, kClosed, kLeftByReader };

struct Launch {
    std::vector<std::string> arguments;
    std::string folder;
    Input input = Input::kPipe;
    std::string_view input_bytes;  // written into the pipe, which is closed after them; for
                                   // Input::kFile, the file's path
    Output output = Output::kFile;
    std::string output_file;  // for Output::kFile
    std::string error_file;
    // Where GNU time writes the program's largest resident set, when it is measured: a child of
    // the test program would count the test program's memory until it starts holovar-cli.
    std::string memory_file = {};
    bool error_on_terminal = false;  // in place of error_file
};

struct Ended {
    int status;                       // as a shell gives it: 128 and the signal's number for one
    long peak_memory_kib;             // 0 when not measured
    std::string terminal_text = {};   // what the program's standard error showed on its terminal
    std::string read_by_reader = {};  // for Output::kLeftByReader
};

// The whole of a file of the test, read at once: reading 64 MiB a character at a time takes
// seconds under the sanitizers.
std::string FileBytes(const std::string& path) {
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) return "(none)";
    std::string bytes;
    char buffer[1 << 16];
    for (ssize_t count; (count = ::read(fd, buffer, sizeof buffer)) > 0;) {
        bytes.append(buffer, static_cast<std::size_t>(count));
    }
    ::close(fd);
    return bytes;
}

void WriteAll(int fd, std::string_view bytes) {
    while (!bytes.empty()) {
        const ssize_t count = ::write(fd, bytes.data(), bytes.size());
        if (count < 0 && errno == EINTR) continue;
        if (count <= 0) return;  // the program stopped reading
        bytes.remove_prefix(static_cast<std::size_t>(count));
    }
}

// In the child after fork(): nothing that allocates, only system calls.
[[noreturn]] void StartInChild(const Launch& launch, char* const* argv, int input, int output,
                               int error) {
    if (error < 0 || ::dup2(error, STDERR_FILENO) < 0 || ::dup2(input, STDIN_FILENO) < 0 ||
        ::chdir(launch.folder.c_str()) != 0) {
        ::_exit(127);
    }
    if (output < 0) {
        ::close(STDOUT_FILENO);
    } else if (::dup2(output, STDOUT_FILENO) < 0) {
        ::_exit(127);
    }
    ::execv(argv[0], argv);
    ::_exit(127);
}

// The program's standard output as `launch` asks for it; -1 for a closed one. `reader` gets the
// reading end of a pipe that the test reads itself, or -1.
int OpenOutput(const Launch& launch, int& reader) {
    reader = -1;
    switch (launch.output) {
        case Output::kFile:
            return ::open(launch.output_file.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC,
                          0644);
        case Output::kFull:
            return ::open("/dev/full", O_WRONLY | O_CLOEXEC);
        case Output::kClosed:
            return -1;
        case Output::kLeftByReader:
            break;
    }
    int ends[2];
    if (::pipe2(ends, O_CLOEXEC) != 0) throw std::runtime_error("no pipe");
    reader = ends[0];
    return ends[1];
}

// A new terminal for the program; `master` gets the test's side of it.
int OpenTerminal(int& master) {
    master = ::posix_openpt(O_RDWR | O_NOCTTY | O_CLOEXEC);
    if (master < 0 || ::grantpt(master) != 0 || ::unlockpt(master) != 0) {
        throw std::runtime_error("no terminal");
    }
    return ::open(::ptsname(master), O_RDWR | O_NOCTTY | O_CLOEXEC);
}

// Everything the program wrote on its terminal, once it has ended.
std::string TerminalText(int master) {
    std::string text;
    char buffer[4096];
    // Once the program's side is closed and its text read, reading fails.
    for (ssize_t count; (count = ::read(master, buffer, sizeof buffer)) > 0;) {
        text.append(buffer, static_cast<std::size_t>(count));
    }
    return text;
}

// The program's standard input: a pipe's reading end, a terminal's or a file; `feed` gets the
// end to write into, or -1.
int OpenInput(const Launch& launch, int& feed) {
    if (launch.input == Input::kTerminal) return OpenTerminal(feed);
    if (launch.input == Input::kFile) {
        feed = -1;
        return ::open(std::string(launch.input_bytes).c_str(), O_RDONLY | O_CLOEXEC);
    }
    int ends[2];
    if (::pipe2(ends, O_CLOEXEC) != 0) throw std::runtime_error("no pipe");
    feed = ends[1];
    return ends[0];
}

Ended RunCli(const Launch& launch) {
    std::vector<std::string> arguments;
    if (!launch.memory_file.empty()) {
        arguments = {"/usr/bin/time", "-f", "%M", "-o", launch.memory_file};
    }
    arguments.push_back(HOLOVAR_CLI_PROGRAM);
    arguments.insert(arguments.end(), launch.arguments.begin(), launch.arguments.end());
    std::vector<char*> argv;
    for (std::string& argument : arguments) argv.push_back(argument.data());
    argv.push_back(nullptr);

    int feed = -1;
    const int input = OpenInput(launch, feed);
    int reader = -1;
    const int output = OpenOutput(launch, reader);
    int error_master = -1;
    const int error =
        launch.error_on_terminal
            ? OpenTerminal(error_master)
            : ::open(launch.error_file.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    const pid_t child = ::fork();
    if (child < 0) throw std::runtime_error("cannot start holovar-cli");
    if (child == 0) StartInChild(launch, argv.data(), input, output, error);
    ::close(input);
    if (output >= 0) ::close(output);
    ::close(error);
    std::string read_by_reader;
    if (reader >= 0) {
        // One byte, then the reader goes: the program has written at least that much.
        char byte = 0;
        while (::read(reader, &byte, 1) < 0 && errno == EINTR) {
        }
        read_by_reader.assign(1, byte);
        ::close(reader);
    }
    if (launch.input == Input::kPipe) {
        WriteAll(feed, launch.input_bytes);
        ::close(feed);
    }

    int status = 0;
    while (::waitpid(child, &status, 0) < 0) {
        if (errno != EINTR) throw std::runtime_error("cannot wait for holovar-cli");
    }
    if (launch.input == Input::kTerminal) ::close(feed);
    std::string terminal_text;
    if (error_master >= 0) {
        terminal_text = TerminalText(error_master);
        ::close(error_master);
    }
    if (WIFEXITED(status) && WEXITSTATUS(status) == 127) {
        throw std::runtime_error("holovar-cli did not run");
    }
    // GNU time's last line, after any about the status.
    const std::string memory = launch.memory_file.empty() ? "0" : FileBytes(launch.memory_file);
    return {WIFSIGNALED(status) ? 128 + WTERMSIG(status) : WEXITSTATUS(status),
            std::stol(memory.substr(memory.rfind('\n', memory.size() - 2) + 1)), terminal_text,
            read_by_reader};
}

// `bytes` repeated to `size` bytes.
std::string Repeated(std::string_view bytes, std::size_t size) {
    std::string text;
    text.reserve(size + bytes.size());
    while (text.size() < size) text += bytes;
    text.resize(size);
    return text;
}

std::string Utf16LeBytes(std::u16string_view text) {
    std::string bytes;
    for (const char16_t unit : text) {
        bytes += static_cast<char>(unit & 0xFF);
        bytes += static_cast<char>(unit >> 8);
    }
    return bytes;
}

constexpr std::size_t kPipeSize = 64 * 1024 * 1024;

// More than a filter that held its input would not fit under: the input is eight times that.
constexpr long kMemorySlackKib = 8 * 1024;

const std::u16string_view kLine = u"Příliš žluťoučký kůň úpěl ďábelské ódy, Ďáblice a Ňuf.\r\n";

struct PipeCase {
    std::string_view what;
    std::string input;
};

class FilterTest : public testing::Test {
  protected:
    void SetUp() override {
        // A reader that goes away must not end the test program with it.
        std::signal(SIGPIPE, SIG_IGN);
        // The program's texts in the language of its language file, whatever the tests' locale.
        for (const char* variable : {"LC_ALL", "LC_MESSAGES", "LANG", "LANGUAGE"}) {
            ::unsetenv(variable);
        }
    }

    TempFolder folder_;
    TempFolder streams_;
};

TEST_F(FilterTest, GivesThroughAPipeTheBytesOfTheFilesCopyInTheSameMemory) {
    const std::string cp1250 = Repeated(Cp1250(kLine), kPipeSize);
    const PipeCase cases[] = {
        {"Windows-1250", cp1250},
        {"UTF-8", Repeated(Utf8FromCp1250(Cp1250(kLine)), kPipeSize)},
        {"UTF-16 with its byte-order mark",
         "\xFF\xFE" + Repeated(Utf16LeBytes(kLine), kPipeSize - 2)},
    };
    for (const PipeCase& row : cases) {
        SCOPED_TRACE(row.what);
        WriteBytes(folder_.PathOf("text.txt"), row.input);
        const Launch file_run{{"text.txt"},
                              folder_.Path(),
                              Input::kPipe,
                              "",
                              Output::kFile,
                              streams_.PathOf("file-stdout"),
                              streams_.PathOf("file-stderr"),
                              streams_.PathOf("file-memory")};
        const Ended file = RunCli(file_run);
        ASSERT_EQ(file.status, 0) << ReadBytes(file_run.error_file).value_or("");
        const Launch pipe_run{{},
                              folder_.Path(),
                              Input::kPipe,
                              row.input,
                              Output::kFile,
                              streams_.PathOf("stdout"),
                              streams_.PathOf("stderr"),
                              streams_.PathOf("memory")};
        const Ended filter = RunCli(pipe_run);

        EXPECT_EQ(filter.status, 0);
        EXPECT_EQ(ReadBytes(pipe_run.error_file), "");
        const std::string copy = FileBytes(folder_.PathOf("text2.txt"));
        EXPECT_NE(copy, row.input) << "no letter was changed";
        EXPECT_TRUE(FileBytes(pipe_run.output_file) == copy) << "the filter's copy differs";
        EXPECT_LE(filter.peak_memory_kib, file.peak_memory_kib + kMemorySlackKib);
        std::cout << "[ figures  ] " << row.what << " through a pipe of 64 MiB: peak memory "
                  << filter.peak_memory_kib << " KiB, of the file " << file.peak_memory_kib
                  << " KiB\n";
    }
}

struct FailedOutputCase {
    std::string_view what;
    Output output;
};

TEST_F(FilterTest, EndsWithStatusOneAndAMessageWhenStandardOutputFails) {
    const std::string input = Repeated(Cp1250(kLine), 1024 * 1024);
    const FailedOutputCase cases[] = {
        {"full", Output::kFull},
        {"closed", Output::kClosed},
    };
    for (const FailedOutputCase& row : cases) {
        SCOPED_TRACE(row.what);
        const Launch launch{{}, folder_.Path(),           Input::kPipe, input, row.output,
                            "", streams_.PathOf("stderr")};

        EXPECT_EQ(RunCli(launch).status, 1);
        const std::string error = ReadBytes(launch.error_file).value_or("");
        EXPECT_TRUE(error.starts_with("holovar-cli: standard output: ")) << error;
        EXPECT_TRUE(error.ends_with(".\n")) << error;
    }
}

struct HeadCase {
    std::string_view what;
    std::vector<std::string> arguments;
    bool big_on_standard_input;
    std::vector<std::string_view> copies;  // whole; the other files get none
};

// holovar-cli ... | head -c 1 on an input far larger than a pipe holds: the program stops at
// once by SIGPIPE, as tr does, without a word; a copy into a file made before is whole, and
// the files after it are not begun.
const HeadCase kHeadCases[] = {
    {"a filter", {}, true, {}},
    {"a file's copy to standard output", {"-o", "-", "big.txt"}, false, {}},
    {"standard input's copy among files", {"kniha.txt", "-", "dopis.txt"}, true, {"kniha2.txt"}},
};

TEST_F(FilterTest, StopsQuietlyByThePipesSignalWhenItsReaderGoesAway) {
    const std::string big = Repeated(Cp1250(kLine), 16 * 1024 * 1024);
    WriteBytes(folder_.PathOf("big.txt"), big);
    const std::string czech = Cp1250(u"Žluťoučký kůň\r\n");
    for (const HeadCase& row : kHeadCases) {
        SCOPED_TRACE(row.what);
        for (const char* input : {"dopis.txt", "kniha.txt"})
            WriteBytes(folder_.PathOf(input), czech);
        for (const char* copy : {"dopis2.txt", "kniha2.txt"}) {
            std::filesystem::remove(folder_.PathOf(copy));
        }
        const std::string input_file = folder_.PathOf("big.txt");
        const Launch launch{row.arguments,
                            folder_.Path(),
                            row.big_on_standard_input ? Input::kFile : Input::kPipe,
                            row.big_on_standard_input ? std::string_view(input_file) : "",
                            Output::kLeftByReader,
                            "",
                            streams_.PathOf("stderr")};

        const Ended ended = RunCli(launch);

        EXPECT_EQ(ended.status, 128 + SIGPIPE);
        EXPECT_EQ(ended.read_by_reader, "P") << "the copy's first byte";
        EXPECT_EQ(FileBytes(launch.error_file), "");
        std::set<std::string> expected = {"big.txt", "dopis.txt", "kniha.txt"};
        for (const std::string_view copy : row.copies) {
            EXPECT_EQ(FileBytes(folder_.PathOf(std::string(copy))), "Zlutoucky kun\r\n") << copy;
            expected.emplace(copy);
        }
        EXPECT_EQ(folder_.Names(), expected) << "the files in the folder";
    }
}

TEST_F(FilterTest, AtATerminalWithNoFileIsAUsageError) {
    const Launch launch{{},
                        folder_.Path(),
                        Input::kTerminal,
                        "",
                        Output::kFile,
                        streams_.PathOf("stdout"),
                        streams_.PathOf("stderr")};

    EXPECT_EQ(RunCli(launch).status, 2);
    EXPECT_EQ(ReadBytes(launch.error_file),
              "holovar-cli: no file named\nTry 'holovar-cli --help' for more information.\n");
    EXPECT_EQ(ReadBytes(launch.output_file), "");
}

TEST_F(FilterTest, ShowsTheMessagesOnlyOnATerminalsStandardErrorWhileOutputCarriesACopy) {
    const std::string czech = Cp1250(u"Žluťoučký kůň\r\n");
    WriteBytes(folder_.PathOf("dopis.txt"), czech);
    for (const bool on_terminal : {true, false}) {
        SCOPED_TRACE(on_terminal ? "a terminal" : "a file");
        Launch launch{
            {"dopis.txt", "-"},        folder_.Path(),           Input::kPipe, czech, Output::kFile,
            streams_.PathOf("stdout"), streams_.PathOf("stderr")};
        launch.error_on_terminal = on_terminal;

        const Ended ended = RunCli(launch);

        EXPECT_EQ(ended.status, 0);
        EXPECT_EQ(FileBytes(launch.output_file), "Zlutoucky kun\r\n");
        // The terminal ends its lines with CR LF.
        EXPECT_EQ(ended.terminal_text,
                  on_terminal ? "Changes were saved to file dopis2.txt.\r\n" : "");
        if (!on_terminal) {
            EXPECT_EQ(FileBytes(launch.error_file), "");
        }
        EXPECT_EQ(FileBytes(folder_.PathOf("dopis2.txt")), "Zlutoucky kun\r\n");
    }
}

}  // namespace
}  // namespace holovar
