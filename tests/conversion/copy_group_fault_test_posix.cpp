// Where the system does not give the copy its input's group (a group that a user namespace does
// not map, or one the user is no member of), the copy loses its group's permission bits
// instead; a failure to take them away ends the run with its error and leaves nothing.
#include <sys/stat.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <cerrno>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include "tests/conversion/run_samples.h"
#include "tests/file_faults/file_faults.h"
#include "tests/support/temp_folder.h"

namespace holovar {
namespace {

using platform::file_faults::FileCall;
using platform::file_faults::FileCallRecord;

// A group that no user here belongs to.
constexpr gid_t kGroupOfNoOne = 12345;
constexpr std::string_view kOlderCopy = "an older copy";

struct GroupFaultCase {
    std::string_view what;
    int group_refused;                // the error of the change of group
    std::optional<int> bits_refused;  // and of the change of bits after it
};

TEST(CopyGroupFaults, ACopyThatCannotHaveTheInputsGroupLosesTheGroupsBits) {
    ASSERT_EQ(::geteuid(), 0u) << "Giving a file another group needs root: run the tests as root";
    const GroupFaultCase cases[] = {
        {"a group that the user namespace does not map", EINVAL, std::nullopt},
        {"a group that the user is no member of", EPERM, std::nullopt},
        {"and the group's bits cannot be taken away", EPERM, EACCES},
    };
    for (const GroupFaultCase& row : cases) {
        SCOPED_TRACE(row.what);
        test_support::TempFolder folder;
        const std::string input = folder.PathOf("dopis.txt");
        const std::string output = folder.PathOf("dopis2.txt");
        const std::string input_bytes = test_support::SampleBytes(platform::kByteFileBufferSize);
        const auto run = [&](std::size_t failing, int code, std::optional<int> next_code) {
            test_support::WriteBytes(input, input_bytes);
            EXPECT_EQ(::chown(input.c_str(), 0, kGroupOfNoOne), 0);
            EXPECT_EQ(::chmod(input.c_str(), 0640), 0);
            test_support::WriteBytes(output, kOlderCopy);
            platform::file_faults::StartCounting(failing, static_cast<std::uint32_t>(code));
            if (next_code) {
                platform::file_faults::FailAlso(failing + 1,
                                                static_cast<std::uint32_t>(*next_code));
            }
            test_support::RecordingWindow window;
            const std::optional<platform::IoError> error = test_support::RunOn(input, window);
            platform::file_faults::StopCounting();
            return error;
        };

        ASSERT_FALSE(run(0, 0, std::nullopt));
        const std::vector<FileCallRecord> calls = platform::file_faults::CallsMade();
        const auto change_of_group = std::find_if(
            calls.begin(), calls.end(),
            [](const FileCallRecord& call) { return call.call == FileCall::kPermissions; });
        ASSERT_NE(change_of_group, calls.end()) << "the copy was not given the input's group";
        const auto failing = static_cast<std::size_t>(change_of_group - calls.begin()) + 1;

        const std::optional<platform::IoError> error =
            run(failing, row.group_refused, row.bits_refused);
        struct stat status {};
        ASSERT_EQ(::stat(output.c_str(), &status), 0);
        if (row.bits_refused) {
            ASSERT_TRUE(error);
            EXPECT_STREQ(error->what(), "File access denied");
            EXPECT_EQ(error->File(), output);
            EXPECT_EQ(test_support::ReadBytes(output), kOlderCopy);
            EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder.Path()),
                                    std::filesystem::directory_iterator()),
                      2)
                << "a file of the copy was left behind";
        } else {
            ASSERT_FALSE(error) << error->what();
            EXPECT_EQ(test_support::ReadBytes(output), test_support::Unaccented(input_bytes));
            EXPECT_EQ(status.st_gid, 0u);
            EXPECT_EQ(status.st_mode & 07777, 0600u) << std::oct << "mode " << status.st_mode;
        }
    }
}

}  // namespace
}  // namespace holovar
