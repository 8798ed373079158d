// holovar-cli as a filter on Linux's pipes and terminals: the same copy as of a file, in as
// little memory; and the messages on a terminal's standard error while standard output carries
// a copy.
#include <gtest/gtest.h>

#include <iostream>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>

#include "tests/support/cp1250.h"
#include "tests/support/run_program.h"
#include "tests/support/same_bytes.h"
#include "tests/support/temp_folder.h"

namespace holovar {
namespace {

using test_support::InputKind;
using test_support::OutputKind;
using test_support::ReadBytes;
using test_support::TempFolder;
using test_support::WriteBytes;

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

// holovar-cli run with `run`'s streams under GNU time, which writes its largest resident set
// into `memory_file`: a child of the test program would count the test program's memory until
// it starts holovar-cli. Gives the set in KiB.
long PeakMemoryKib(test_support::ProgramRun run, const std::string& memory_file) {
    run.arguments.insert(run.arguments.begin(), {"-f", "%M", "-o", memory_file, run.program});
    run.program = "/usr/bin/time";
    EXPECT_EQ(test_support::RunProgram(run), 0) << ReadBytes(run.error_file).value_or("");
    const std::optional<std::string> memory = ReadBytes(memory_file);
    if (!memory) throw std::runtime_error("GNU time wrote no figure: " + run.program);
    // GNU time's last line, after any about the status.
    return std::stol(memory->substr(memory->rfind('\n', memory->size() - 2) + 1));
}

TEST(FilterTest, GivesThroughAPipeTheBytesOfTheFilesCopyInTheSameMemory) {
    const std::string cp1250 = Repeated(Cp1250(kLine), kPipeSize);
    const PipeCase cases[] = {
        {"Windows-1250", cp1250},
        {"UTF-8", Repeated(Utf8FromCp1250(Cp1250(kLine)), kPipeSize)},
        {"UTF-16 with its byte-order mark",
         "\xFF\xFE" + Repeated(Utf16LeBytes(kLine), kPipeSize - 2)},
    };
    TempFolder folder;
    TempFolder streams;
    for (const PipeCase& row : cases) {
        SCOPED_TRACE(row.what);
        WriteBytes(folder.PathOf("text.txt"), row.input);
        const long file_memory = PeakMemoryKib({HOLOVAR_CLI_PROGRAM,
                                                {"text.txt"},
                                                folder.Path(),
                                                streams.PathOf("file-stdout"),
                                                streams.PathOf("file-stderr")},
                                               streams.PathOf("file-memory"));
        test_support::ProgramRun filter{HOLOVAR_CLI_PROGRAM,
                                        {},
                                        folder.Path(),
                                        streams.PathOf("stdout"),
                                        streams.PathOf("stderr")};
        filter.input_kind = InputKind::kPipe;
        filter.piped_input = row.input;
        const long filter_memory = PeakMemoryKib(filter, streams.PathOf("memory"));

        EXPECT_EQ(ReadBytes(filter.error_file), "");
        const std::optional<std::string> copy = ReadBytes(folder.PathOf("text2.txt"));
        // Equal texts of 64 MiB would show nothing but that they are equal.
        EXPECT_TRUE(copy != row.input) << "no letter was changed";
        EXPECT_PRED_FORMAT2(test_support::SameBytes, ReadBytes(filter.output_file), copy);
        EXPECT_LE(filter_memory, file_memory + kMemorySlackKib);
        std::cout << "[ figures  ] " << row.what << " through a pipe of 64 MiB: peak memory "
                  << filter_memory << " KiB, of the file " << file_memory << " KiB\n";
    }
}

TEST(FilterTest, ShowsTheMessagesOnlyOnATerminalsStandardErrorWhileOutputCarriesACopy) {
    TempFolder folder;
    TempFolder streams;
    const std::string czech = Cp1250(u"Žluťoučký kůň\r\n");
    WriteBytes(folder.PathOf("dopis.txt"), czech);
    for (const bool on_terminal : {true, false}) {
        SCOPED_TRACE(on_terminal ? "a terminal" : "a file");
        test_support::ProgramRun run{HOLOVAR_CLI_PROGRAM,
                                     {"dopis.txt", "-"},
                                     folder.Path(),
                                     streams.PathOf("stdout"),
                                     streams.PathOf("stderr")};
        run.input_kind = InputKind::kPipe;
        run.piped_input = czech;
        if (on_terminal) run.error_kind = OutputKind::kTerminal;

        const test_support::ProgramEnd end = test_support::RunToEnd(run);

        EXPECT_EQ(end.status, 0);
        EXPECT_EQ(ReadBytes(run.output_file), "Zlutoucky kun\r\n");
        // The terminal ends its lines with CR LF.
        EXPECT_EQ(end.error, on_terminal ? "Changes were saved to file dopis2.txt.\r\n" : "");
        if (!on_terminal) {
            EXPECT_EQ(ReadBytes(run.error_file), "");
        }
        EXPECT_EQ(ReadBytes(folder.PathOf("dopis2.txt")), "Zlutoucky kun\r\n");
    }
}

}  // namespace
}  // namespace holovar
