// Byte files on POSIX: the copy's permissions follow the original's as the umask allows, a pipe
// or a device is refused at once as input, and errors without a run-time text are in words.
#include <sys/stat.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <string_view>

#include "platform/byte_file.h"
#include "platform/io_error.h"
#include "tests/support/temp_folder.h"

namespace holovar::platform {
namespace {

namespace fs = std::filesystem;
using test_support::TempFolder;
using test_support::WriteBytes;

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
        ByteReader reader(original);
        ByteWriter writer(copy, reader);
        writer.PutInPlace();
        reader.Close();
        struct stat status {};
        ASSERT_EQ(::stat(copy.c_str(), &status), 0);
        EXPECT_EQ(status.st_mode & 07777, row.copy);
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
