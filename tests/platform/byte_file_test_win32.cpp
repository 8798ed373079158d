// Byte files on Windows: a copy's name that Windows keeps for a device is refused, and nothing
// is created; and no device passes for an existing file, which the window would convert.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <string_view>

#include "platform/byte_file.h"
#include "platform/io_error.h"
#include "tests/support/temp_folder.h"

namespace holovar::platform {
namespace {

TEST(WindowsByteFile, ACopysNameThatIsADevicesIsRefusedAndNamed) {
    test_support::TempFolder folder;
    const std::string original = folder.PathOf("dopis.txt");
    test_support::WriteBytes(original, "dopis");
    ByteReader reader(original);
    for (const std::string_view name : {"COM2.txt", "nul.txt", "Con", "lpt1.txt.", "AUX .txt"}) {
        SCOPED_TRACE(name);
        const std::string path = folder.PathOf(name);
        try {
            ByteWriter writer(path, reader);
            ADD_FAILURE() << "a copy was begun";
        } catch (const IoError& error) {
            EXPECT_EQ(error.what(), "The name " + std::string(name) + " is reserved for a device");
            EXPECT_EQ(error.File(), path);
        }
    }
    reader.Close();
    std::size_t names = 0;
    for ([[maybe_unused]] const auto& entry :
         std::filesystem::directory_iterator(test_support::FileSystemPath(folder.Path()))) {
        ++names;
    }
    EXPECT_EQ(names, 1u);
}

TEST(WindowsByteFile, ADevicesNameIsNoExistingFile) {
    test_support::TempFolder folder;
    for (const std::string& path : {std::string("NUL"), std::string("CON"),
                                    folder.PathOf("nul.txt"), folder.PathOf("COM1")}) {
        EXPECT_FALSE(IsExistingFile(path)) << path;
    }
}

}  // namespace
}  // namespace holovar::platform
