// hold_open_for_writing PATH: another program that holds a file open for writing, as a log's
// writer or an editor does, letting others only read it. It says "held" on its standard output
// once the file is open, and keeps it open until its standard input ends.
#include <cstdio>

#include "platform/command_line.h"
#include "platform/win32.h"
#include "platform/win32_text.h"

int main(int argc, char** argv) {
    const auto arguments = holovar::platform::CommandLineArguments(argc, argv);
    if (arguments.size() != 1) return 2;
    const HANDLE file =
        ::CreateFileW(holovar::platform::Wide(arguments[0]).c_str(), GENERIC_WRITE, FILE_SHARE_READ,
                      nullptr, OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
    if (file == INVALID_HANDLE_VALUE) return 1;
    std::fputs("held\n", stdout);
    std::fflush(stdout);
    while (std::getchar() != EOF) {
    }
    ::CloseHandle(file);
    return 0;
}
