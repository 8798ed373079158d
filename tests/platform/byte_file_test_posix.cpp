// Byte files on POSIX: the copy's permissions follow the original's as the umask allows, for the
// original's group, with its access ACL; a pipe or a device is refused at once as input, and
// errors without a run-time text are in words.
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include "platform/byte_file.h"
#include "platform/io_error.h"
#include "tests/support/run_program.h"
#include "tests/support/temp_folder.h"
#include "tests/support/unprivileged_scope.h"

namespace holovar::platform {
namespace {

namespace fs = std::filesystem;
using test_support::TempFolder;
using test_support::WriteBytes;
using testing::HasSubstr;

// The umask `mask` for the scope's lifetime.
class Umask {
  public:
    explicit Umask(mode_t mask) : before_(::umask(mask)) {}
    ~Umask() { ::umask(before_); }
    Umask(const Umask&) = delete;
    Umask& operator=(const Umask&) = delete;

  private:
    mode_t before_;
};

// The status of the copy of `original` written to `copy`.
struct stat StatusOfCopy(const std::string& original, const std::string& copy) {
    ByteReader reader(original);
    ByteWriter writer(copy, reader);
    writer.PutInPlace();
    reader.Close();
    struct stat status {};
    EXPECT_EQ(::stat(copy.c_str(), &status), 0);
    return status;
}

struct PermissionCase {
    mode_t original;
    mode_t copy;  // under the umask 022
};

TEST(PosixByteFile, TheCopyGetsTheOriginalsPermissionsAsTheUmaskAllows) {
    const Umask umask(022);
    const PermissionCase cases[] = {{0600, 0600}, {0644, 0644}, {0666, 0644},
                                    {0755, 0755}, {0400, 0400}, {0640, 0640}};
    for (const PermissionCase& row : cases) {
        SCOPED_TRACE(::testing::Message() << std::oct << "original " << row.original);
        TempFolder folder;
        const std::string original = folder.PathOf("dopis.txt");
        const std::string copy = folder.PathOf("dopis2.txt");
        WriteBytes(original, "dopis");
        ASSERT_EQ(::chmod(original.c_str(), row.original), 0);
        WriteBytes(copy, "starsi");  // an older copy's permissions do not pass on either
        EXPECT_EQ(StatusOfCopy(original, copy).st_mode & 07777, row.copy);
    }
}

// The user "nobody" of UnprivilegedScope, and a group that no user here belongs to.
constexpr gid_t kNobodysGroup = 65534;
constexpr gid_t kGroupOfNoOne = 12345;

struct GroupCase {
    std::string_view what;
    bool as_nobody;
    gid_t original_group;
    mode_t original;
    gid_t copy_group;
    mode_t copy;  // under the umask 022
};

// Permission bits are for a group: the copy is given its original's group, and a user who may
// not give it that group gets a copy without the group's bits.
TEST(PosixByteFile, TheCopysGroupBitsAreForTheOriginalsGroup) {
    ASSERT_EQ(::geteuid(), 0u) << "Giving a file another group needs root: run the tests as root";
    const Umask umask(022);
    const GroupCase cases[] = {
        {"root, of another group", false, kGroupOfNoOne, 0640, kGroupOfNoOne, 0640},
        {"a user of another group", true, kGroupOfNoOne, 0664, kNobodysGroup, 0604},
        {"a user of the same group", true, kNobodysGroup, 0640, kNobodysGroup, 0640},
    };
    for (const GroupCase& row : cases) {
        SCOPED_TRACE(row.what);
        TempFolder folder;
        fs::permissions(folder.Path(), fs::perms::all);
        const std::string original = folder.PathOf("dopis.txt");
        const std::string copy = folder.PathOf("dopis2.txt");
        WriteBytes(original, "dopis");
        ASSERT_EQ(::chown(original.c_str(), 0, row.original_group), 0);
        ASSERT_EQ(::chmod(original.c_str(), row.original), 0);
        std::optional<test_support::UnprivilegedScope> nobody;
        if (row.as_nobody) nobody.emplace();
        ASSERT_EQ(::getegid(), row.as_nobody ? kNobodysGroup : 0u);
        const struct stat status = StatusOfCopy(original, copy);
        nobody.reset();
        EXPECT_EQ(status.st_gid, row.copy_group);
        EXPECT_EQ(status.st_mode & 07777, row.copy)
            << std::oct << "mode " << (status.st_mode & 07777);
    }
}

// What getfacl says of `path`'s ACL, without the file's name.
std::string AclOf(const std::string& path) {
    test_support::ProgramRun getfacl{"/usr/bin/getfacl", {"--omit-header", path}, "/"};
    getfacl.output_kind = test_support::OutputKind::kPipe;
    getfacl.error_kind = test_support::OutputKind::kPipe;
    const test_support::ProgramEnd end = test_support::RunToEnd(getfacl);
    return end.output + end.error;
}

struct AclCase {
    std::string_view what;
    mode_t original;
    std::string_view entry;  // for setfacl -m
    bool nobody_reads;       // the copy
};

// The access ACL goes with the copy: a user whom the original shuts out cannot read the copy,
// and one whom it lets in can.
TEST(PosixByteFile, TheCopyGetsTheOriginalsAccessAcl) {
    ASSERT_EQ(::geteuid(), 0u) << "Acting as another user needs root: run the tests as root";
    const Umask umask(022);
    const AclCase cases[] = {
        {"a user shut out of a file that others may read", 0644, "u:nobody:---", false},
        {"a user let into a private file", 0600, "u:nobody:r--", true},
    };
    for (const AclCase& row : cases) {
        SCOPED_TRACE(row.what);
        TempFolder folder;
        fs::permissions(folder.Path(), fs::perms::all);
        const std::string original = folder.PathOf("dopis.txt");
        const std::string copy = folder.PathOf("dopis2.txt");
        WriteBytes(original, "dopis");
        ASSERT_EQ(::chmod(original.c_str(), row.original), 0);
        test_support::ProgramRun setfacl{
            "/usr/bin/setfacl", {"-m", std::string(row.entry), original}, folder.Path()};
        setfacl.error_kind = test_support::OutputKind::kPipe;
        const test_support::ProgramEnd set = test_support::RunToEnd(setfacl);
        ASSERT_EQ(set.status, 0) << "setfacl (package acl): " << set.error;
        StatusOfCopy(original, copy);
        EXPECT_EQ(AclOf(copy), AclOf(original));
        EXPECT_THAT(AclOf(copy), HasSubstr(std::string(row.entry.substr(2))));
        const test_support::UnprivilegedScope nobody;
        ASSERT_NE(::geteuid(), 0u);
        const int fd = ::open(copy.c_str(), O_RDONLY | O_CLOEXEC);
        EXPECT_EQ(fd >= 0, row.nobody_reads);
        if (fd >= 0) ::close(fd);
    }
}

TEST(PosixByteFile, APipeOrADeviceIsRefusedAtOnceAsInput) {
    TempFolder folder;
    const std::string pipe = folder.PathOf("roura");
    ASSERT_EQ(::mkfifo(pipe.c_str(), 0600), 0);
    const std::string device_link = folder.PathOf("nuly.txt");
    fs::create_symlink("/dev/zero", device_link);
    for (const std::string& path : {pipe, device_link, std::string("/dev/null")}) {
        SCOPED_TRACE(path);
        EXPECT_FALSE(IsExistingFile(path));
        // No writer holds the pipe open: a blocking open would wait for ever.
        try {
            ByteReader reader(path);
            ADD_FAILURE() << "opened for reading";
        } catch (const IoError& error) {
            EXPECT_EQ(error.what(), kNotARegularFileText);
            EXPECT_EQ(error.File(), path);
        }
    }
}

TEST(PosixByteFile, ErrorsWithoutARunTimeTextAreInTheSystemsWords) {
    TempFolder folder;
    const std::string loop = folder.PathOf("smycka.txt");
    fs::create_symlink("smycka.txt", loop);
    const struct {
        std::string path;
        std::string_view text;
    } cases[] = {
        {folder.PathOf(std::string(300, 'n') + ".txt"), "File name too long"},
        {loop, "Too many levels of symbolic links"},
    };
    for (const auto& row : cases) {
        SCOPED_TRACE(row.text);
        try {
            ByteReader reader(row.path);
            ADD_FAILURE() << "opened for reading";
        } catch (const IoError& error) {
            EXPECT_EQ(error.what(), row.text);
            EXPECT_NE(error.SystemCode(), 0u);
        }
    }
}

}  // namespace
}  // namespace holovar::platform
