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
        EXPECT_STREQ(error.what(), "Is a directory");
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
        EXPECT_STREQ(error.what(), "Is a directory");
        EXPECT_EQ(error.File(), folder.Path());
    }
}

struct InputNameCase {
    std::string_view what;
    std::string name;
    std::string_view error;       // empty where the copy replaces what the name holds
    std::string_view other = "";  // the other input that the error names
};

TEST_F(ByteWriterTest, NeverReplacesTheOriginalOrAnotherInputUnderAnyName) {
    const std::string other = Written(folder_.PathOf("jiny.txt"), "jiny");
    fs::create_hard_link(FileSystemPath(original_path_), FileSystemPath(folder_.PathOf("pevny")));
    test_support::MakeSymbolicLink(original_path_, folder_.PathOf("odkaz"));
    test_support::MakeSymbolicLink(other, folder_.PathOf("odkaz-jiny"));
    InputFiles inputs;
    inputs.Add(original_path_, "puvodni.txt");
    inputs.Add(other, "jiny.txt");
    const InputNameCase cases[] = {
        {"the original's own name", original_path_, kOutputIsInputText},
        {"a hard link to the original", folder_.PathOf("pevny"), kOutputIsInputText},
        {"a symbolic link to the original", folder_.PathOf("odkaz"), kOutputIsInputText},
        {"another input", other, kOutputIsInputText, "jiny.txt"},
        {"a link to another input", folder_.PathOf("odkaz-jiny"), kOutputIsInputText, "jiny.txt"},
        {"a file of the same bytes", Written(folder_.PathOf("stejny.txt"), "puvodni"), ""},
    };
    for (const InputNameCase& row : cases) {
        SCOPED_TRACE(row.what);
        const std::vector<std::string> names = NamesIn(folder_);
        try {
            ByteWriter writer(row.name, original_, &inputs);
            WriteInPieces(writer, "kopie", 1);
            writer.PutInPlace();
            EXPECT_EQ(row.error, "");
            EXPECT_EQ(ReadBytes(row.name), "kopie");
        } catch (const IoError& error) {
            EXPECT_EQ(error.what(), row.error);
            EXPECT_EQ(error.File(), row.name);
            EXPECT_EQ(error.OtherFile(), row.other);
        }
        EXPECT_EQ(NamesIn(folder_), names);
    }
    EXPECT_EQ(ReadBytes(original_path_), "puvodni");
    EXPECT_EQ(ReadBytes(other), "jiny");
    // Links go first, as above, once nothing holds the original: Wine removes a link to a
    // file as it would remove the file.
    original_.Close();
    for (const std::string_view link : {"odkaz", "odkaz-jiny"}) {
        fs::remove(FileSystemPath(folder_.PathOf(link)));
    }
}

TEST_F(ByteWriterTest, ANameThatBecameAnInputMeanwhileIsNotReplaced) {
    // A reader of its own for each round: on Windows no name of an open file can be removed.
    original_.Close();
    for (const bool older_copy : {false, true}) {
        SCOPED_TRACE(older_copy ? "over an older copy" : "onto a free name");
        const std::string path = folder_.PathOf("kopie.txt");
        if (older_copy) WriteBytes(path, "starsi");
        {
            ByteReader original(original_path_);
            ByteWriter writer(path, original);
            WriteInPieces(writer, "kopie", 1);
            fs::remove(FileSystemPath(path));
            fs::create_hard_link(FileSystemPath(original_path_), FileSystemPath(path));
            try {
                writer.PutInPlace();
                ADD_FAILURE() << "the copy replaced its input";
            } catch (const IoError& error) {
                EXPECT_EQ(error.what(), kOutputIsInputText);
            }
        }
        EXPECT_EQ(ReadBytes(original_path_), "puvodni");
        EXPECT_EQ(NamesIn(folder_), (std::vector<std::string>{"kopie.txt", "puvodni.txt"}));
        fs::remove(FileSystemPath(path));
    }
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
