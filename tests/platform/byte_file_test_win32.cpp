// Byte files on Windows: a name that Windows keeps for a device is refused as input and as a
// copy's name, and nothing is created, unless the user named the device for the copy, which is
// then written into it; and no device passes for an existing file, which the window would
// convert.
#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <set>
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
    for (const std::string_view name :
         {"COM2.txt", "nul.txt", "Con", "lpt1.txt.", "AUX .txt", "COM0.txt", "conin$.txt",
          "CONOUT$", "COM\xC2\xB9.txt", "lpt\xC2\xB3"}) {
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

TEST(WindowsByteFile, ADevicesNameIsRefusedAsInputAndNamed) {
    test_support::TempFolder folder;
    for (const std::string& path :
         {folder.PathOf("con.txt"), std::string("CON"), folder.PathOf("conin$.txt"),
          folder.PathOf("NUL"), folder.PathOf("COM\xC2\xB2.log")}) {
        SCOPED_TRACE(path);
        const std::string name = path.substr(path.find_last_of("\\/") + 1);
        try {
            ByteReader reader(path);
            ADD_FAILURE() << "a device was opened as input";
        } catch (const IoError& error) {
            EXPECT_EQ(error.what(), "The name " + name + " is reserved for a device");
            EXPECT_EQ(error.File(), path);
        }
    }
}

// As copy writes into NUL when it is named: nothing is created or renamed.
TEST(WindowsByteFile, ADeviceThatTheUserNamedTakesTheCopy) {
    test_support::TempFolder folder;
    const std::string original = folder.PathOf("dopis.txt");
    test_support::WriteBytes(original, "dopis");
    ByteReader reader(original);
    for (const std::string& path :
         {std::string("NUL"), std::string(R"(\\.\NUL)"), folder.PathOf("nul.txt")}) {
        SCOPED_TRACE(path);
        ByteWriter writer(path, reader, nullptr, AtAStream::kWriteInto);
        EXPECT_TRUE(writer.IsStream());
        const std::string_view bytes = "kopie";
        writer.Write({reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size()});
        writer.PutInPlace();
    }
    reader.Close();
    EXPECT_EQ(folder.Names(), (std::set<std::string>{"dopis.txt"}));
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
