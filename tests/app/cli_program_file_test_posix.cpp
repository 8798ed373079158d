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
    test_support::TempFolder streams;
    // The sanitizers' run-time asks to be loaded first; here the preloaded library comes first.
    const test_support::ProgramRun run{
        "/usr/bin/env",
        {"LD_PRELOAD=" HOLOVAR_NO_PROGRAM_FILE, "ASAN_OPTIONS=verify_asan_link_order=0",
         HOLOVAR_CLI_PROGRAM, "dopis.txt"},
        folder.Path(),
        streams.PathOf("stdout"),
        streams.PathOf("stderr")};

    EXPECT_EQ(test_support::RunProgram(run), 1);
    EXPECT_EQ(test_support::ReadBytes(run.error_file),
              "holovar-cli: cannot find its own program file: File not found.\n");
    EXPECT_EQ(test_support::ReadBytes(run.output_file), "");
    EXPECT_FALSE(std::filesystem::exists(folder.PathOf("dopis2.txt")));
}

}  // namespace
}  // namespace holovar
