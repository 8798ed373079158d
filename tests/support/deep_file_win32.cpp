// Under Wine the Unix side makes the chain: Wine takes no path longer than Unix takes, and makes
// no folder relative to another. Its shell steps into each folder it makes (physically: a
// logical step would name the whole path), and moves the file, written beside the chain first,
// into the last.
#include <string>

#include "platform/win32.h"
#include "platform/win32_text.h"
#include "tests/support/deep_file.h"
#include "tests/support/temp_folder.h"
#include "tests/support/unix_side_win32.h"

namespace holovar::test_support {

namespace {

std::string Quoted(std::string_view name) {
    std::string quoted = "'";
    quoted += name;
    quoted += '\'';
    return quoted;
}

}  // namespace

DeepFile::DeepFile(std::string_view folder, std::string_view step, int levels,
                   std::string_view name, std::string_view bytes)
    : top_(std::string(folder) + std::string(step)), path_(folder) {
    const std::string staged = std::string(folder) + "deep-file-" + std::string(name);
    WriteBytes(staged, bytes);
    std::string command = "cd " + QuotedUnixName(folder);
    for (int level = 0; level < levels; ++level) {
        command += " && mkdir " + Quoted(step) + " && cd -P " + Quoted(step);
        path_ += std::string(step) + "\\";
    }
    RunOnUnixSide(command + " && mv " + QuotedUnixName(staged) + " " + Quoted(name));
    path_ += name;
}

DeepFile::~DeepFile() { RunOnUnixSide("rm -rf " + QuotedUnixName(top_)); }

std::uint32_t DeepFile::OpenError() const {
    const HANDLE file = ::CreateFileW(platform::Wide(path_).c_str(), GENERIC_READ,
                                      FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE,
                                      nullptr, OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
    if (file == INVALID_HANDLE_VALUE) return ::GetLastError();
    ::CloseHandle(file);
    return 0;
}

}  // namespace holovar::test_support
