// holovar-copy-bench INPUT OUTPUT: the floor of the window program's run, a plain copy with
// ReadFile and WriteFile through one buffer of 256 KiB, timed from the input's open to the
// output's close. Prints "SECONDS".
#include <chrono>
#include <cstdio>
#include <exception>
#include <memory>
#include <string>
#include <vector>

#include "platform/command_line.h"
#include "platform/win32.h"
#include "platform/win32_text.h"

namespace holovar {
namespace {

constexpr DWORD kBufferSize = 256 * 1024;

// unique_ptr calls this for a non-null handle only, so a failed open must be held as null.
struct HandleCloser {
    void operator()(HANDLE handle) const { ::CloseHandle(handle); }
};
using File = std::unique_ptr<void, HandleCloser>;

File Open(const std::string& path, DWORD access, DWORD disposition) {
    const HANDLE handle = ::CreateFileW(platform::Wide(path).c_str(), access, FILE_SHARE_READ,
                                        nullptr, disposition, FILE_ATTRIBUTE_NORMAL, nullptr);
    // CreateFileW reports failure as INVALID_HANDLE_VALUE, which is not null; turned into null, it
    // fails the caller's test and is never closed.
    return File(handle == INVALID_HANDLE_VALUE ? nullptr : handle);
}

// False when a call failed.
bool Copy(const std::string& input_path, const std::string& output_path) {
    const File input = Open(input_path, GENERIC_READ, OPEN_EXISTING);
    // The input's handle shares reading only, so naming the same file twice fails here, before
    // CREATE_ALWAYS could empty it.
    const File output = Open(output_path, GENERIC_WRITE, CREATE_ALWAYS);
    if (!input || !output) return false;
    std::vector<char> buffer(kBufferSize);
    for (;;) {
        DWORD read = 0;
        if (!::ReadFile(input.get(), buffer.data(), kBufferSize, &read, nullptr)) return false;
        // A successful read of no bytes is the end of the file: 600 KiB take reads of 256, 256 and
        // 88 KiB, then one of 0.
        if (read == 0) return true;
        DWORD written = 0;
        // Writes only what was read, as the last block may be shorter than the buffer; a partial
        // write counts as a failure.
        if (!::WriteFile(output.get(), buffer.data(), read, &written, nullptr) || written != read) {
            return false;
        }
    }
}

}  // namespace
}  // namespace holovar

int main(int argc, char** argv) {
    const std::vector<std::string> arguments = holovar::platform::CommandLineArguments(argc, argv);
    if (arguments.size() != 2) {
        std::fprintf(stderr, "Usage: holovar-copy-bench INPUT OUTPUT\n");
        return 2;
    }
    try {
        const auto start = std::chrono::steady_clock::now();
        // Both handles close as Copy returns, so the time taken next includes the closes.
        const bool copied = holovar::Copy(arguments[0], arguments[1]);
        const std::chrono::duration<double> seconds = std::chrono::steady_clock::now() - start;
        if (!copied) {
            std::fprintf(stderr, "holovar-copy-bench: a file call failed\n");
            return 1;
        }
        std::printf("%.6f\n", seconds.count());
        return 0;
    } catch (const std::exception& error) {
        std::fprintf(stderr, "holovar-copy-bench: %s\n", error.what());
        return 1;
    }
}
