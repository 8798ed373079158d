// The standard streams of a console program. Standard output and standard error take the
// program's texts: on POSIX their bytes as they are; on Windows UTF-16 to a console and UTF-8 to
// a pipe or a file. A filter reads standard input and writes standard output as bytes, never
// translated.
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string_view>

#include "platform/byte_file.h"

namespace holovar::platform {

enum class Stream { kInput, kOutput, kError };

// Before the streams are used: a pipe whose reader went away fails the write, as on Windows,
// rather than ending the program in the middle of whatever it does (standard output's is then
// handled below); and a standard stream that the program was started without is never taken
// by a file it opens.
void PrepareStandardStreams();

bool IsTerminal(Stream stream);

// Standard output or standard error; false when the stream did not take the text. When the
// reader of standard output has gone away, the program ends at once, as a closed pipe ends
// tr: without a word, on POSIX by SIGPIPE (status 141 in a shell), on Windows with exit code
// 141.
bool WriteText(Stream stream, std::string_view text);

// A handle of standard input's own for a ByteReader: closing it leaves standard input open.
// Throws IoError ("Bad file descriptor") when the program was started without standard input.
NativeFile OpenStandardInput();

// Which file standard input is, when it is a regular file.
std::optional<FileIdentity> StandardInputIdentity();

// True when `path` names what standard output is, as /dev/stdout does: a copy meant for it goes
// to standard output itself, rather than replace a link there.
bool IsStandardOutput(std::string_view path);

// The filter's output: the copy's bytes to standard output as they are. A reader that went
// away ends the program, as WriteText says.
class StandardOutput final : public ByteSink {
  public:
    void Write(std::span<const std::uint8_t> bytes) override;
    std::optional<FileIdentity> RegularFileIdentity() const override;

    // True once a write failed.
    bool Failed() const { return failed_; }

  private:
    bool failed_ = false;
};

}  // namespace holovar::platform
