// holovar-cli where the system cannot name its own program file: a preloaded library makes
// readlink() of /proc/self/exe fail, as it does where /proc is not mounted.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "tests/support/run_program.h"
#include "tests/support/temp_folder.h"

namespace holovar {
namespace {

TEST(HolovarCli, WithoutItsOwnProgramFileEndsWithAnErrorAndStatusOne) {
    test_support::TempFolder folder;
    test_support::WriteBytes(folder.PathOf("dopis.txt"), "P\xF8\xEDli\x9A\n");
    test_support::ProgramRun run{HOLOVAR_CLI_PROGRAM, {"dopis.txt"}, folder.Path()};
    run.output_kind = test_support::OutputKind::kPipe;
    run.error_kind = test_support::OutputKind::kPipe;
    // The sanitizers' run-time asks to be loaded first; here the preloaded library comes first.
    run.environment = {"LD_PRELOAD=" HOLOVAR_NO_PROGRAM_FILE,
                       "ASAN_OPTIONS=verify_asan_link_order=0"};

    const test_support::ProgramEnd end = test_support::RunToEnd(run);

    EXPECT_EQ(end.status, 1);
    EXPECT_EQ(end.error, "holovar-cli: cannot find its own program file: File not found.\n");
    EXPECT_EQ(end.output, "");
    EXPECT_FALSE(std::filesystem::exists(folder.PathOf("dopis2.txt")));
}

}  // namespace
}  // namespace holovar
