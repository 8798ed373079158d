// Where the file system has no files without a name (O_TMPFILE fails with EOPNOTSUPP), the
// copy is written under a hidden name beside its own, and every later failure removes it: the
// copy's name keeps the older copy, or stays free, and no file is left.
#include <gtest/gtest.h>

#include <cerrno>
#include <filesystem>
#include <iostream>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <utility>

#include "tests/conversion/run_samples.h"
#include "tests/file_faults/file_faults.h"
#include "tests/support/temp_folder.h"

namespace holovar {
namespace {

using platform::file_faults::FileCall;
using platform::file_faults::FileCallRecord;

std::set<std::string> NamesIn(const test_support::TempFolder& folder) {
    std::set<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(folder.Path())) {
        names.insert(entry.path().filename().string());
    }
    return names;
}

TEST(UnnamedFileFaults, WithoutFilesWithoutANameAHiddenOneIsUsedAndRemovedOnEveryFailure) {
    // Over an older copy the hidden file is exchanged with it; a free name it takes at once.
    const std::pair<std::string_view, std::optional<std::string>> cases[] = {
        {"over an older copy", "an older copy"},
        {"onto a free name", std::nullopt},
    };
    for (const auto& [what, older_copy] : cases) {
        SCOPED_TRACE(what);
        test_support::TempFolder folder;
        const std::string input = folder.PathOf("dopis.txt");
        const std::string output = folder.PathOf("dopis2.txt");
        const std::string input_bytes =
            test_support::SampleBytes(platform::kByteFileBufferSize * 5 / 2);
        const std::string copy_bytes = test_support::Unaccented(input_bytes);
        const auto run = [&](std::size_t unnamed_open, std::size_t failing, std::uint32_t code) {
            test_support::WriteBytes(input, input_bytes);
            if (older_copy) {
                test_support::WriteBytes(output, *older_copy);
            } else {
                std::filesystem::remove(output);
            }
            platform::file_faults::StartCounting(unnamed_open, EOPNOTSUPP);
            platform::file_faults::FailAlso(failing, code);
            test_support::RecordingWindow window;
            const std::optional<platform::IoError> error = test_support::RunOn(input, window);
            platform::file_faults::StopCounting();
            return error;
        };

        // The copy's open is the last open before the first write.
        ASSERT_FALSE(run(0, 0, 0));
        const std::vector<FileCallRecord> calls = platform::file_faults::CallsMade();
        std::size_t unnamed_open = 0;
        for (std::size_t call = 1; calls[call - 1].call != FileCall::kWrite; ++call) {
            if (calls[call - 1].call == FileCall::kOpen) unnamed_open = call;
        }
        ASSERT_GT(unnamed_open, 0u);

        ASSERT_FALSE(run(unnamed_open, 0, 0)) << "the hidden name was not tried";
        const std::vector<FileCallRecord> hidden_calls = platform::file_faults::CallsMade();
        EXPECT_EQ(hidden_calls[unnamed_open].call, FileCall::kOpen) << "the hidden file's open";
        EXPECT_EQ(test_support::ReadBytes(output), copy_bytes);
        EXPECT_EQ(NamesIn(folder), (std::set<std::string>{"dopis.txt", "dopis2.txt"}));
        const std::set<std::string> names_before =
            older_copy ? std::set<std::string>{"dopis.txt", "dopis2.txt"}
                       : std::set<std::string>{"dopis.txt"};

        std::size_t failed = 0;
        for (std::size_t failing = unnamed_open + 1; failing <= hidden_calls.size(); ++failing) {
            SCOPED_TRACE(::testing::Message()
                         << "call " << failing << " of " << hidden_calls.size());
            const std::optional<platform::IoError> error = run(unnamed_open, failing, EACCES);
            if (!error) {
                // The failing call came after the copy was in place.
                EXPECT_EQ(test_support::ReadBytes(output), copy_bytes);
                EXPECT_EQ(NamesIn(folder), (std::set<std::string>{"dopis.txt", "dopis2.txt"}));
                continue;
            }
            EXPECT_EQ(NamesIn(folder), names_before) << "a file of the copy was left behind";
            EXPECT_STREQ(error->what(), "File access denied");
            EXPECT_EQ(test_support::ReadBytes(output), older_copy);
            ++failed;
        }
        EXPECT_GT(failed, 0u);
        std::cout << "[ figures  ] file operations of a run under a hidden name " << what
                  << " failed in turn: " << hidden_calls.size() - unnamed_open
                  << "; runs ended with the error: " << failed << "\n";
    }
}

}  // namespace
}  // namespace holovar
