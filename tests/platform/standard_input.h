// Standard input taken from a file for a while, as a shell's "<" gives it to a program.
#pragma once

#include <cstdint>
#include <string_view>

namespace holovar::test_support {

// The process's standard input is the file at `path`, open for reading from its start, while
// this lives; what it was before afterwards.
class StandardInputFrom {
  public:
    explicit StandardInputFrom(std::string_view path);
    ~StandardInputFrom();
    StandardInputFrom(const StandardInputFrom&) = delete;
    StandardInputFrom& operator=(const StandardInputFrom&) = delete;

  private:
    std::intptr_t before_;  // the standard input it replaced: a handle, or a descriptor
};

}  // namespace holovar::test_support
