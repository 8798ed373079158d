// holovar-cli.exe and the names that Windows keeps for devices: refused as input and as the
// name beside the input, and written into where -o names one, as copy writes into NUL.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "tests/app/program_in_language.h"
#include "tests/support/run_program.h"
#include "tests/support/temp_folder.h"

namespace holovar {
namespace {

using test_support::ReadBytes;

struct DeviceCase {
    std::string_view what;
    std::vector<std::string> arguments;
    int status;
    // The whole of standard error, compared exactly; empty where the run is to succeed.
    std::string_view error;
};

// Names are in UTF-8: C2 B9 is a superscript one and C2 B3 a superscript three, which Windows
// reserves after COM and LPT like the plain digits. COM.txt is itself an ordinary name; only the 2
// added for its copy makes it a device's.
const DeviceCase kDeviceCases[] = {
    {"-o NUL", {"-o", "NUL", "dopis.txt"}, 0, ""},
    {"-o \\\\.\\NUL", {"-o", R"(\\.\NUL)", "dopis.txt"}, 0, ""},
    {"-o nul.txt", {"-o", "nul.txt", "dopis.txt"}, 0, ""},
    {"con.txt as input",
     {"con.txt"},
     1,
     "holovar-cli: con.txt: The name con.txt is reserved for a device.\n"},
    {"CON as input", {"CON"}, 1, "holovar-cli: CON: The name CON is reserved for a device.\n"},
    {"conin$.txt as input",
     {"conin$.txt"},
     1,
     "holovar-cli: conin$.txt: The name conin$.txt is reserved for a device.\n"},
    {"COM\xC2\xB9.txt as input",
     {"COM\xC2\xB9.txt"},
     1,
     "holovar-cli: COM\xC2\xB9.txt: The name COM\xC2\xB9.txt is reserved for a device.\n"},
    {"the copy of COM.txt, COM2.txt",
     {"COM.txt"},
     1,
     "holovar-cli: COM2.txt: The name COM2.txt is reserved for a device.\n"},
    {"LPT\xC2\xB3 as input",
     {"LPT\xC2\xB3"},
     1,
     "holovar-cli: LPT\xC2\xB3: The name LPT\xC2\xB3 is reserved for a device.\n"},
};

TEST(HolovarCli, NamesThatWindowsKeepsForDevicesAreRefusedUnlessOTheUserNamesOne) {
    for (const DeviceCase& row : kDeviceCases) {
        SCOPED_TRACE(row.what);
        test_support::TempFolder folder;
        test_support::WriteBytes(folder.PathOf("dopis.txt"), "\xE8\x61j");  // "čaj"
        // Made for every row though one row reads it, so that the names expected in the folder are
        // the same for all.
        test_support::WriteBytes(folder.PathOf("COM.txt"), "\xE8\x61j");
        // The captured streams go into a folder of their own, or their files would turn up among
        // the names checked below.
        test_support::TempFolder streams;
        const test_support::ProgramRun run{HOLOVAR_CLI_PROGRAM, row.arguments, folder.Path(),
                                           streams.PathOf("stdout"), streams.PathOf("stderr")};
        EXPECT_EQ(test_support::RunProgram(run), row.status);
        EXPECT_EQ(ReadBytes(run.error_file), row.error);
        // A copy written into a device names no file.
        EXPECT_EQ(ReadBytes(run.output_file), "");
        // The exact set shows that no dopis2.txt was written beside the input and that no ordinary
        // file called NUL, nul.txt or COM2.txt came into being.
        EXPECT_EQ(folder.Names(), (std::set<std::string>{"COM.txt", "dopis.txt"}));
        EXPECT_EQ(ReadBytes(folder.PathOf("dopis.txt")), "\xE8\x61j");
    }
}

TEST(HolovarCli, SaysThatANameIsKeptForADeviceInTheFilesLanguage) {
    // The first name is split after 8C because a hexadecimal escape takes in every hexadecimal
    // digit that follows, and the "e" of "esky" is one.
    const struct {
        const char* language;
        std::string_view error;
    } rows[] = {
        {"\xC4\x8C"
         "esky",
         "holovar-cli: COM2.txt: Jm\xC3\xA9no COM2.txt je vyhrazeno pro "
         "za\xC5\x99\xC3\xADzen\xC3\xAD.\n"},
        {"Slovensky",
         "holovar-cli: COM2.txt: Meno COM2.txt je vyhraden\xC3\xA9 pre "
         "zariadenie.\n"},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.language);
        // Must outlive the run below, which starts the program it provides.
        const test_support::ProgramInLanguage program(row.language);
        test_support::TempFolder folder;
        test_support::WriteBytes(folder.PathOf("COM.txt"), "\xE8\x61j");
        test_support::TempFolder streams;
        // The input's name is allowed, so the message must name COM2.txt, the copy, and not the
        // file on the command line.
        const test_support::ProgramRun run{program.Program(),
                                           {"COM.txt"},
                                           folder.Path(),
                                           streams.PathOf("stdout"),
                                           streams.PathOf("stderr")};
        EXPECT_EQ(test_support::RunProgram(run), 1);
        EXPECT_EQ(ReadBytes(run.error_file), row.error);
    }
}

}  // namespace
}  // namespace holovar
