// The steps of a copy that a file system may lack, refused through the fault seam as such a
// file system refuses them: the run takes the next way and writes the whole copy; only a real
// error ends it.
#include <sys/stat.h>

#include <gtest/gtest.h>

#include <cerrno>
#include <filesystem>
#include <functional>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "tests/conversion/run_samples.h"
#include "tests/file_faults/file_faults.h"
#include "tests/support/run_program.h"
#include "tests/support/temp_folder.h"

namespace holovar {
namespace {

using platform::file_faults::FileCall;
using platform::file_faults::FileCallRecord;

constexpr std::string_view kOlderCopy = "an older copy";

// Which call of a clean run's `calls` a case fails: its number, counted from 1; 0 for none.
using CallFinder = std::function<std::size_t(const std::vector<FileCallRecord>& calls)>;

// The `nth` call of the kind `kind`, from the end when `nth` is negative.
CallFinder NthOf(FileCall kind, int nth) {
    // Both values are captured by copy, since the finder is kept in the table long after NthOf has
    // returned.
    return [kind, nth](const std::vector<FileCallRecord>& calls) -> std::size_t {
        std::vector<std::size_t> found;
        for (std::size_t i = 0; i < calls.size(); ++i) {
            // Numbers start at 1 to match StartCounting, which leaves 0 free to mean no call.
            if (calls[i].call == kind) found.push_back(i + 1);
        }
        // From the front nth counts from 0, from the end -1 is the last. With three calls found,
        // -2 gives index 1. With one call found, -2 wraps round to a huge unsigned value, which
        // the bounds check below turns into 0.
        const std::size_t at = nth >= 0 ? static_cast<std::size_t>(nth)
                                        : found.size() - static_cast<std::size_t>(-nth);
        return at < found.size() ? found[at] : 0;
    };
}

struct OptionalStepCase {
    std::string_view what;
    bool over_older_copy;
    // The step is looked up in the calls of a clean run of the same row instead of being a fixed
    // number, so it still finds its call when the run makes other calls before it.
    CallFinder step;
    int code;
    std::string_view error;  // empty where the run takes the next way
};

// The code decides as much as the call: reserving room may fail with EOPNOTSUPP, ENOSYS or EINVAL
// and the run goes on, but ENOSPC at the same call is a real error and ends it.
const OptionalStepCase kOptionalStepCases[] = {
    {"reserving room, without such a call (EOPNOTSUPP)", false, NthOf(FileCall::kReserve, 0),
     EOPNOTSUPP, ""},
    {"reserving room, without such a call (ENOSYS)", true, NthOf(FileCall::kReserve, 0), ENOSYS,
     ""},
    {"reserving room, not for this file (EINVAL)", false, NthOf(FileCall::kReserve, 0), EINVAL, ""},
    {"reserving room on a full disk", true, NthOf(FileCall::kReserve, 0), ENOSPC, "Disk full"},
    {"the link of the open copy by itself", false, NthOf(FileCall::kName, 0), EOPNOTSUPP, ""},
    {"the exchange with the older copy", true, NthOf(FileCall::kName, -2), EINVAL, ""},
    {"the lock of the copy", true, NthOf(FileCall::kLock, 0), ENOLCK, ""},
};

// Each row runs twice: once clean, to record the calls and find the step's number, then again with
// that call failing.
TEST(OptionalStepFaults, AStepThatTheFileSystemLacksIsLeftOutAndTheCopyIsWhole) {
    for (const OptionalStepCase& row : kOptionalStepCases) {
        SCOPED_TRACE(row.what);
        test_support::TempFolder folder;
        const std::string input = folder.PathOf("dopis.txt");
        const std::string output = folder.PathOf("dopis2.txt");
        // Longer than a buffer, so that its room is reserved.
        const std::string input_bytes =
            test_support::SampleBytes(platform::kByteFileBufferSize * 5 / 2);
        // Both files are put back to the row's starting state each time, so the second run repeats
        // the first one's calls up to the failing one. Without this, the clean run's copy would be
        // an older copy to a row that is to have none.
        const auto run = [&](std::size_t failing, int code) {
            test_support::WriteBytes(input, input_bytes);
            if (row.over_older_copy) {
                test_support::WriteBytes(output, kOlderCopy);
            } else {
                std::filesystem::remove(output);
            }
            // Counting starts once the test's own files are in place, so that the numbers are
            // those of the run. A `failing` of 0 fails no call.
            platform::file_faults::StartCounting(failing, static_cast<std::uint32_t>(code));
            test_support::RecordingWindow window;
            const std::optional<platform::IoError> error = test_support::RunOn(input, window);
            platform::file_faults::StopCounting();
            return error;
        };
        ASSERT_FALSE(run(0, 0));
        const std::size_t failing = row.step(platform::file_faults::CallsMade());
        // A 0 passed on would fail nothing, and the rows that expect success would pass without
        // having tested their step.
        ASSERT_GT(failing, 0u) << "the run made no such call";

        const std::optional<platform::IoError> error = run(failing, row.code);
        const std::set<std::string> names = folder.Names();
        if (row.error.empty()) {
            EXPECT_FALSE(error) << error->what();
            EXPECT_EQ(test_support::ReadBytes(output), test_support::Unaccented(input_bytes));
            EXPECT_EQ(names, (std::set<std::string>{"dopis.txt", "dopis2.txt"}));
        } else {
            ASSERT_TRUE(error);
            EXPECT_EQ(error->what(), row.error);
            // A run that ends with an error has to leave the output name as it was: the older copy
            // with its bytes, or no file at all.
            EXPECT_EQ(test_support::ReadBytes(output),
                      row.over_older_copy ? std::optional<std::string>(kOlderCopy) : std::nullopt);
            // The input and the older copy make two names, the input alone one; one more would be
            // an unfinished copy left behind.
            EXPECT_EQ(names.size(), row.over_older_copy ? 2u : 1u) << "a file was left";
        }
        EXPECT_EQ(test_support::ReadBytes(input), input_bytes);
    }
}

TEST(OptionalStepFaults, ACopyThatCannotHaveItsInputsAclKeepsOnlyTheOwnersBits) {
    test_support::TempFolder folder;
    const std::string input = folder.PathOf("dopis.txt");
    const std::string output = folder.PathOf("dopis2.txt");
    test_support::WriteBytes(input, test_support::SampleBytes(1000));
    // Group and others may read the input, so a copy with 0600 can't have got there by taking over
    // the input's mode.
    ASSERT_EQ(::chmod(input.c_str(), 0644), 0);
    // The entry shuts out one user whom the mode's bits for others would let in. A copy with mode
    // 0644 but without the ACL would therefore be open to a user who can't read the input.
    test_support::ProgramRun setfacl{
        "/usr/bin/setfacl", {"-m", "u:nobody:---", input}, folder.Path()};
    setfacl.error_kind = test_support::OutputKind::kPipe;
    const test_support::ProgramEnd set = test_support::RunToEnd(setfacl);
    ASSERT_EQ(set.status, 0) << "setfacl (package acl): " << set.error;
    // Only the output is removed: the input has to keep its ACL for both runs, and each run has to
    // create its copy new.
    const auto run = [&](std::size_t failing) {
        std::filesystem::remove(output);
        platform::file_faults::StartCounting(failing, EOPNOTSUPP);
        test_support::RecordingWindow window;
        const std::optional<platform::IoError> error = test_support::RunOn(input, window);
        platform::file_faults::StopCounting();
        return error;
    };
    ASSERT_FALSE(run(0));
    // The ACL's setting is the last change of permissions.
    const std::size_t set_acl =
        NthOf(FileCall::kPermissions, -1)(platform::file_faults::CallsMade());
    ASSERT_GT(set_acl, 0u);
    // Failing to set the ACL must not end the run; the copy is still written, with narrower
    // permissions.
    const std::optional<platform::IoError> error = run(set_acl);
    EXPECT_FALSE(error) << error->what();
    struct stat status {};
    ASSERT_EQ(::stat(output.c_str(), &status), 0);
    // The mask drops the file type from st_mode and keeps the permission and special bits. Of 0644
    // only the owner's 6 is left, which gives 0600.
    EXPECT_EQ(status.st_mode & 07777, 0600u) << std::oct << "mode " << (status.st_mode & 07777);
    EXPECT_EQ(test_support::ReadBytes(output),
              test_support::Unaccented(test_support::SampleBytes(1000)));
}

}  // namespace
}  // namespace holovar
