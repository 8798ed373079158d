// Standard input read as the filter reads it, through a handle of its own, with every file call
// of the reading made to fail in turn: the reading ends with that call's error, and leaves no
// file open.
#include <gtest/gtest.h>

#include <cstdint>
#include <iostream>
#include <optional>
#include <string>
#include <vector>

#include "platform/byte_file.h"
#include "platform/io_error.h"
#include "platform/terminal.h"
#include "tests/file_faults/file_faults.h"
#include "tests/file_faults/injected_faults.h"
#include "tests/platform/standard_input.h"
#include "tests/support/temp_folder.h"

namespace holovar::platform {
namespace {

using file_faults::FileCall;
using file_faults::FileCallRecord;

struct Reading {
    std::optional<IoError> error;
    std::string bytes;
    std::vector<FileCallRecord> calls;
    std::size_t files_open_before = 0;
    std::size_t files_open_after = 0;
};

// Standard input, taken from the file at `path`, read to its end and closed, with call number
// `failing` failing with `code`.
Reading ReadStandardInput(const std::string& path, std::size_t failing, std::uint32_t code) {
    const test_support::StandardInputFrom input(path);
    Reading reading;
    reading.files_open_before = file_faults::OpenFileCount();
    file_faults::StartCounting(failing, code);
    try {
        ByteReader reader(OpenStandardInput());
        const ByteBuffer buffer(kByteFileBufferSize);
        while (const std::size_t count = reader.Read(buffer.Span())) {
            reading.bytes.append(reinterpret_cast<const char*>(buffer.data()), count);
        }
        reader.Close();
    } catch (const IoError& error) {
        reading.error = error;
    }
    file_faults::StopCounting();
    reading.calls = file_faults::CallsMade();
    reading.files_open_after = file_faults::OpenFileCount();
    return reading;
}

TEST(StandardInputFaults, EachFailingFileCallEndsTheReadingWithItsErrorAndLeavesNothingOpen) {
    test_support::TempFolder folder;
    const std::string path = folder.PathOf("input.txt");
    // Two and a half buffers: full reads, a short one, and the one that finds the end.
    std::string bytes(kByteFileBufferSize * 5 / 2, '\0');
    for (std::size_t i = 0; i < bytes.size(); ++i) bytes[i] = static_cast<char>(i * 7 % 256);
    test_support::WriteBytes(path, bytes);

    const Reading clean = ReadStandardInput(path, 0, 0);
    ASSERT_FALSE(clean.error) << clean.error->what();
    ASSERT_EQ(clean.bytes, bytes);
    ASSERT_EQ(clean.calls.front().call, FileCall::kOpen) << "standard input's own handle first";
    ASSERT_EQ(clean.calls.back().call, FileCall::kClose);

    std::size_t injected = 0;
    std::size_t ended_with_error = 0;
    for (const test_support::InjectedFault& fault : test_support::kInjectedFaults) {
        const std::uint32_t code = file_faults::SystemErrorCode(fault.error);
        for (std::size_t failing = 1; failing <= clean.calls.size(); ++failing) {
            SCOPED_TRACE(std::string(fault.text) + " at call " + std::to_string(failing) + " of " +
                         std::to_string(clean.calls.size()));
            const Reading reading = ReadStandardInput(path, failing, code);
            ++injected;
            EXPECT_EQ(reading.files_open_after, reading.files_open_before);
            // What was read before the failure is the file's start.
            EXPECT_EQ(reading.bytes, bytes.substr(0, reading.bytes.size()));
            if (!reading.error) {
                ADD_FAILURE() << "the reading went on past the failure";
                continue;
            }
            EXPECT_EQ(reading.error->what(), fault.text);
            EXPECT_EQ(reading.error->SystemCode(), code);
            ++ended_with_error;
        }
    }
    std::cout << "[ figures  ] file operations of standard input's reading: " << clean.calls.size()
              << "; failures injected: " << injected
              << "; readings ended with the error's text: " << ended_with_error << "\n";
}

}  // namespace
}  // namespace holovar::platform
