// The chain is made by mkdirat and openat, each folder opened from the one before it.
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <filesystem>
#include <string>
#include <system_error>

#include "tests/support/deep_file.h"
#include "tests/support/temp_folder.h"

namespace holovar::test_support {

namespace {

[[noreturn]] void Fail(const std::string& what) {
    throw std::system_error(errno, std::generic_category(), what);
}

}  // namespace

// `folder` must end with a slash, since names are appended to it directly: "/t/" with step "ab",
// two levels and the file "f" gives top_ "/t/ab" and path_ "/t/ab/ab/f".
DeepFile::DeepFile(std::string_view folder, std::string_view step, int levels,
                   std::string_view name, std::string_view bytes)
    : top_(std::string(folder) + std::string(step)), path_(folder) {
    const std::string step_name(step);
    int parent = ::open(std::string(folder).c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (parent < 0) Fail("cannot open " + std::string(folder));
    for (int level = 0; level < levels; ++level) {
        const bool made = ::mkdirat(parent, step_name.c_str(), 0755) == 0;
        // mkdirat also fails on a folder that already exists; -1 stands for either call failing,
        // so one check below covers both.
        const int next =
            made ? ::openat(parent, step_name.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC) : -1;
        // close() may overwrite errno, which Fail reads, so the value is carried across it.
        const int error = errno;
        ::close(parent);
        errno = error;
        // path_ gains the step only after success, so here it still names the parent folder.
        if (next < 0) Fail("cannot make a folder at " + path_);
        parent = next;
        path_ += step_name + "/";
    }
    const int file =
        ::openat(parent, std::string(name).c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0644);
    // A short write counts as a failure too.
    const bool written = file >= 0 && ::write(file, bytes.data(), bytes.size()) ==
                                          static_cast<ssize_t>(bytes.size());
    const int error = errno;
    if (file >= 0) ::close(file);
    ::close(parent);
    errno = error;
    path_ += name;
    if (!written) Fail("cannot write " + path_);
}

DeepFile::~DeepFile() {
    // GCC's removal walks the folders by descriptors, whatever their depth.
    std::error_code ignored;
    // With the error code argument a failed removal is not thrown out of the destructor.
    std::filesystem::remove_all(FileSystemPath(top_), ignored);
}

std::uint32_t DeepFile::OpenError() const {
    // The whole path goes in one call, so one beyond the system's limit gives ENAMETOOLONG.
    const int file = ::open(path_.c_str(), O_RDONLY | O_CLOEXEC);
    if (file < 0) return static_cast<std::uint32_t>(errno);
    ::close(file);
    return 0;
}

}  // namespace holovar::test_support
