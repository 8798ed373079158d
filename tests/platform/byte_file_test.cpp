// Byte files on real files: what is written is read back exactly across buffer ends, and the
// existence and identity tests.
#include "platform/byte_file.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "tests/support/temp_folder.h"

namespace holovar::platform {
namespace {

namespace fs = std::filesystem;
using test_support::FileSystemPath;
using test_support::ReadBytes;
using test_support::TempFolder;
using test_support::WriteBytes;

// Two buffers and a little more, with every byte value, "\r\n" and "\n" among them.
std::string LongContents() {
    std::string contents;
    for (std::size_t i = 0; i < 2 * kByteFileBufferSize + 3; ++i) {
        contents += static_cast<char>(i * 7 % 256);
    }
    return contents;
}

TEST(ByteFile, ReadsBackExactlyWhatWasWritten) {
    TempFolder folder;
    const std::string path = folder.PathOf("bajty.bin");
    const std::string contents = LongContents();
    ByteWriter writer(path);
    for (const char c : contents) writer.Write(static_cast<std::uint8_t>(c));
    writer.Close();
    EXPECT_EQ(ReadBytes(path), contents);

    ByteReader reader(path);
    EXPECT_EQ(reader.Size(), contents.size());
    std::string read;
    while (!reader.AtEnd()) read += static_cast<char>(reader.Read());
    reader.Close();
    EXPECT_EQ(read, contents);
}

TEST(ByteFile, AWriterReplacesALongerFile) {
    TempFolder folder;
    const std::string path = folder.PathOf("stary.txt");
    WriteBytes(path, LongContents());
    ByteWriter writer(path);
    writer.Write('n');
    writer.Close();
    EXPECT_EQ(ReadBytes(path), "n");
}

TEST(ByteFile, AWriterThatIsNotClosedKeepsItsBytes) {
    TempFolder folder;
    const std::string path = folder.PathOf("nedopsany.txt");
    {
        ByteWriter writer(path);
        for (const char c : std::string_view("ahoj")) writer.Write(static_cast<std::uint8_t>(c));
    }
    EXPECT_EQ(ReadBytes(path), "ahoj");
}

TEST(ByteFile, OthersMayReadOpenFiles) {
    TempFolder folder;
    const std::string input = folder.PathOf("vstup.txt");
    const std::string output = folder.PathOf("vystup.txt");
    WriteBytes(input, "vstup");
    ByteReader reader(input);
    ByteWriter writer(output);
    writer.Write('v');
    EXPECT_EQ(ReadBytes(input), "vstup");
    EXPECT_TRUE(std::ifstream(FileSystemPath(output)).is_open());
    writer.Close();
    reader.Close();
}

TEST(ByteFile, ToldExistingFilesFromFoldersAndMissingNames) {
    TempFolder folder;
    WriteBytes(folder.PathOf("soubor.txt"), "");
    fs::create_directory(FileSystemPath(folder.PathOf("slozka")));
    EXPECT_TRUE(IsExistingFile(folder.PathOf("soubor.txt")));
    EXPECT_FALSE(IsExistingFile(folder.PathOf("slozka")));
    EXPECT_FALSE(IsExistingFile(folder.PathOf("chybi.txt")));
    EXPECT_FALSE(IsExistingFile(""));
}

TEST(ByteFile, KnowsItsFileUnderAnotherName) {
    TempFolder folder;
    const std::string path = folder.PathOf("dopis.txt");
    WriteBytes(path, "dopis");
    WriteBytes(folder.PathOf("jiny.txt"), "dopis");
    fs::create_hard_link(FileSystemPath(path), FileSystemPath(folder.PathOf("odkaz.txt")));
    fs::create_directory(FileSystemPath(folder.PathOf("slozka")));
    ByteReader reader(path);
    EXPECT_TRUE(reader.IsSameFileAs(path));
    EXPECT_TRUE(reader.IsSameFileAs(folder.PathOf("odkaz.txt")));
    EXPECT_FALSE(reader.IsSameFileAs(folder.PathOf("jiny.txt")));
    EXPECT_FALSE(reader.IsSameFileAs(folder.PathOf("slozka")));
    EXPECT_FALSE(reader.IsSameFileAs(folder.PathOf("chybi.txt")));
    reader.Close();
}

TEST(ByteFile, ReadsWholeFilesThatCanBeRead) {
    TempFolder folder;
    WriteBytes(folder.PathOf("jazyk.ini"), "[Czech]\r\n");
    EXPECT_EQ(TryReadWholeFile(folder.PathOf("jazyk.ini")), "[Czech]\r\n");
    EXPECT_EQ(TryReadWholeFile(folder.PathOf("chybi.ini")), std::nullopt);
    EXPECT_EQ(TryReadWholeFile(folder.Path()), std::nullopt);
}

}  // namespace
}  // namespace holovar::platform
