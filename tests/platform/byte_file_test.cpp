// Byte files on real files: what is written is read back exactly across buffer ends, an
// existing file is replaced whatever its length, and the existence and identity tests.
#include "platform/byte_file.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>
#include <string_view>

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

// Writes `contents` to `writer` in pieces of `piece` bytes.
void WriteInPieces(ByteWriter& writer, std::string_view contents, std::size_t piece) {
    for (std::size_t at = 0; at < contents.size(); at += piece) {
        const std::string_view bytes = contents.substr(at, piece);
        writer.Write({reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size()});
    }
}

TEST(ByteFile, ReadsBackExactlyWhatWasWritten) {
    TempFolder folder;
    const std::string path = folder.PathOf("bajty.bin");
    const std::string contents = LongContents();
    // Pieces as big as a buffer, and pieces that do not divide one.
    for (const std::size_t piece :
         {std::size_t{1}, std::size_t{4096}, std::size_t{1000}, kByteFileBufferSize}) {
        SCOPED_TRACE(::testing::Message() << "pieces of " << piece << " bytes");
        ByteWriter writer(path);
        WriteInPieces(writer, contents, piece);
        writer.Close();
        EXPECT_EQ(ReadBytes(path), contents);

        ByteReader reader(path);
        EXPECT_EQ(reader.Size(), contents.size());
        const ByteBuffer buffer(piece);
        std::string read;
        while (const std::size_t count = reader.Read(buffer.Span())) {
            EXPECT_LE(count, piece);
            read.append(buffer.data(), buffer.data() + count);
        }
        reader.Close();
        EXPECT_EQ(read, contents);
    }
}

TEST(ByteFile, AWriterReplacesALongerFileAndAShorterOne) {
    TempFolder folder;
    const std::string path = folder.PathOf("stary.txt");
    WriteBytes(path, LongContents());
    {
        ByteWriter writer(path);
        WriteInPieces(writer, "n", 1);
        writer.Close();
    }
    EXPECT_EQ(ReadBytes(path), "n");
    {
        ByteWriter writer(path);
        WriteInPieces(writer, LongContents(), 4096);
        writer.Close();
    }
    EXPECT_EQ(ReadBytes(path), LongContents());
    {
        ByteWriter writer(path);
        writer.Close();
    }
    EXPECT_EQ(ReadBytes(path), "");
}

TEST(ByteFile, AWriterThatIsNotClosedKeepsItsBytesAndNoneOfTheOldOnes) {
    TempFolder folder;
    const std::string path = folder.PathOf("nedopsany.txt");
    WriteBytes(path, LongContents());
    {
        ByteWriter writer(path);
        WriteInPieces(writer, "ahoj", 1);
    }
    EXPECT_EQ(ReadBytes(path), "ahoj");
}

TEST(ByteFile, AWriterKeepsItsOwnLengthWhateverItReserved) {
    const TempFolder folder;
    const std::string closed = folder.PathOf("closed.txt");
    const std::string abandoned = folder.PathOf("abandoned.txt");
    const std::string_view bytes = "short";
    {
        ByteWriter writer(closed);
        writer.Reserve(3 * kByteFileBufferSize);
        writer.Write({reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size()});
        writer.Close();
        ByteWriter given_up(abandoned);
        given_up.Reserve(3 * kByteFileBufferSize);
        given_up.Write({reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size()});
    }
    EXPECT_EQ(ReadBytes(closed), bytes);
    EXPECT_EQ(ReadBytes(abandoned), bytes);
}

TEST(ByteFile, OthersMayReadOpenFiles) {
    TempFolder folder;
    const std::string input = folder.PathOf("vstup.txt");
    const std::string output = folder.PathOf("vystup.txt");
    WriteBytes(input, "vstup");
    ByteReader reader(input);
    ByteWriter writer(output);
    WriteInPieces(writer, "v", 1);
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
