// Byte files on real files: what is written is read back exactly across buffer ends; a copy
// replaces what its name held, a link itself included, only when it is put in place, and
// leaves nothing else behind; and the existence and identity tests.
#include "platform/byte_file.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "platform/io_error.h"
#include "tests/support/file_modes.h"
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

// The names in `folder`, sorted.
std::vector<std::string> NamesIn(const TempFolder& folder) {
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(FileSystemPath(folder.Path()))) {
        names.push_back(test_support::ProgramPath(entry.path().filename()));
    }
    std::sort(names.begin(), names.end());
    return names;
}

// `path`, once it holds `contents`.
std::string Written(std::string path, std::string_view contents) {
    WriteBytes(path, contents);
    return path;
}

// A folder with the file that copies are made of.
class ByteWriterTest : public ::testing::Test {
  protected:
    // `contents` written to `path` in pieces of `piece` bytes and put in place.
    void WriteCopy(const std::string& path, std::string_view contents, std::size_t piece = 4096) {
        ByteWriter writer(path, original_);
        WriteInPieces(writer, contents, piece);
        writer.PutInPlace();
    }

    TempFolder folder_;
    const std::string original_path_ = Written(folder_.PathOf("puvodni.txt"), "puvodni");
    ByteReader original_{original_path_};
};

TEST_F(ByteWriterTest, ReadsBackExactlyWhatWasWritten) {
    const std::string path = folder_.PathOf("bajty.bin");
    const std::string contents = LongContents();
    // Pieces as big as a buffer, and pieces that do not divide one.
    for (const std::size_t piece :
         {std::size_t{1}, std::size_t{4096}, std::size_t{1000}, kByteFileBufferSize}) {
        SCOPED_TRACE(::testing::Message() << "pieces of " << piece << " bytes");
        WriteCopy(path, contents, piece);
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

TEST_F(ByteWriterTest, ReplacesALongerFileAndAShorterOneAndLeavesNothingElse) {
    const std::string path = folder_.PathOf("stary.txt");
    WriteBytes(path, LongContents());
    for (const std::string& contents : {std::string("n"), LongContents(), std::string()}) {
        WriteCopy(path, contents);
        EXPECT_EQ(ReadBytes(path), contents);
        EXPECT_EQ(NamesIn(folder_), (std::vector<std::string>{"puvodni.txt", "stary.txt"}));
    }
}

TEST_F(ByteWriterTest, ACopyNotPutInPlaceLeavesTheNameAsItWasAndNothingBehind) {
    const std::string older = folder_.PathOf("starsi.txt");
    const std::string missing = folder_.PathOf("novy.txt");
    WriteBytes(older, LongContents());
    for (const std::string& path : {older, missing}) {
        SCOPED_TRACE(path);
        ByteWriter writer(path, original_);
        WriteInPieces(writer, LongContents().substr(5), 4096);
        // Until it is put in place, the name keeps what it held.
        EXPECT_EQ(ReadBytes(older), LongContents());
        EXPECT_EQ(ReadBytes(missing), std::nullopt);
    }
    EXPECT_EQ(ReadBytes(older), LongContents());
    EXPECT_EQ(NamesIn(folder_), (std::vector<std::string>{"puvodni.txt", "starsi.txt"}));
}

TEST_F(ByteWriterTest, ReplacesALinkItselfAndNeverTheFileItPointsTo) {
    const std::string victim = folder_.PathOf("obet.txt");
    WriteBytes(victim, "obet");
    const std::string link = folder_.PathOf("odkaz.txt");
    const std::string dangling = folder_.PathOf("visici.txt");
    test_support::MakeSymbolicLink(victim, link);
    test_support::MakeSymbolicLink(folder_.PathOf("chybi.txt"), dangling);
    for (const std::string& path : {link, dangling}) {
        SCOPED_TRACE(path);
        WriteCopy(path, "kopie");
        EXPECT_FALSE(fs::is_symlink(FileSystemPath(path)));
        EXPECT_EQ(ReadBytes(path), "kopie");
    }
    EXPECT_EQ(ReadBytes(victim), "obet");
    EXPECT_EQ(NamesIn(folder_),
              (std::vector<std::string>{"obet.txt", "odkaz.txt", "puvodni.txt", "visici.txt"}));
    // Should a link be left, it goes first: Windows' remove_all, which knows no links, would
    // remove its target and then try the dangling link for ever.
    for (const std::string& path : {link, dangling}) fs::remove(FileSystemPath(path));
}

TEST_F(ByteWriterTest, RefusesAtOnceANameItCouldNotReplace) {
    const std::string taken = folder_.PathOf("slozka");
    fs::create_directory(FileSystemPath(taken));
    try {
        ByteWriter writer(taken, original_);
        ADD_FAILURE() << "a copy was begun over a folder";
    } catch (const IoError& error) {
        EXPECT_STREQ(error.what(), "File access denied");
        EXPECT_EQ(error.File(), taken);
    }
    EXPECT_EQ(NamesIn(folder_), (std::vector<std::string>{"puvodni.txt", "slozka"}));
}

TEST_F(ByteWriterTest, ACopyKeepsItsOwnLengthWhateverItReserved) {
    const std::string path = folder_.PathOf("kratka.txt");
    const std::string_view bytes = "short";
    ByteWriter writer(path, original_);
    writer.Reserve(3 * kByteFileBufferSize);
    writer.Write({reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size()});
    writer.PutInPlace();
    EXPECT_EQ(ReadBytes(path), bytes);
}

TEST_F(ByteWriterTest, OthersMayReadTheOriginalMeanwhile) {
    ByteWriter writer(folder_.PathOf("vystup.txt"), original_);
    WriteInPieces(writer, "v", 1);
    EXPECT_EQ(ReadBytes(original_path_), "puvodni");
    writer.PutInPlace();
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

TEST(ByteFile, AFolderIsReadAsNoFile) {
    TempFolder folder;
    try {
        ByteReader reader(folder.Path());
        ADD_FAILURE() << "a folder was opened for reading";
    } catch (const IoError& error) {
        EXPECT_STREQ(error.what(), "File access denied");
        EXPECT_EQ(error.File(), folder.Path());
    }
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
