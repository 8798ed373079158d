// The benchmark's input: tr's two sets are the letter table, and the text is fixed by its size
// and reads like Czech.
#include "bench/czech_text.h"

#include <gtest/gtest.h>

#include <string>
#include <string_view>

#include "codepage/windows1250.h"
#include "conversion/unaccent.h"
#include "platform/utf8.h"
#include "tests/support/temp_folder.h"

namespace holovar::bench {
namespace {

// Checks the benchmark's input in two parts: the two letter sets against UnaccentByte, without
// files, and the generated texts, which are written into the fixture's folder and read back as
// bytes. The UTF-8 writer fills two files in one call, the text and its Windows-1250 twin, and the
// tests hold these against each other and against the plain generator's text.
class CzechTextTest : public ::testing::Test {
  protected:
    // The text of `size` bytes, written to a file and read back.
    std::string Text(std::uint64_t size, std::string_view name) {
        const std::string path = folder_.PathOf(name);
        WriteCzechText(path, size);
        return test_support::ReadBytes(path).value_or("(unreadable)");
    }

    test_support::TempFolder folder_;
};

TEST(TrSets, AreTheLetterTable) {
    const std::string accented = AccentedLetters();
    const std::string plain = PlainLetters();
    ASSERT_EQ(accented.size(), 30u);
    ASSERT_EQ(plain.size(), accented.size());
    for (std::size_t index = 0; index < accented.size(); ++index) {
        EXPECT_EQ(UnaccentByte(static_cast<std::uint8_t>(accented[index])),
                  static_cast<std::uint8_t>(plain[index]))
            << "place " << index;
    }
    // The other direction: a byte outside the set must come back unchanged, so the 30 letters are
    // all that the table changes.
    for (unsigned value = 0; value < 256; ++value) {
        const bool in_set = accented.find(static_cast<char>(value)) != std::string::npos;
        EXPECT_EQ(UnaccentByte(static_cast<std::uint8_t>(value)) != value, in_set)
            << "byte 0x" << std::hex << value;
    }
}

TEST_F(CzechTextTest, IsTheSameForTheSameSizeAndALongerTextGoesOnFromIt) {
    const std::string text = Text(100'000, "a.txt");
    EXPECT_EQ(text.size(), 100'000u);
    EXPECT_EQ(Text(100'000, "b.txt"), text);
    EXPECT_EQ(Text(40'000, "c.txt"), text.substr(0, 40'000));
}

TEST_F(CzechTextTest, HoldsEveryAccentedLetterAtTheShareOfCzechText) {
    const std::string text = Text(1 << 20, "czech.txt");
    for (const char letter : AccentedLetters()) {
        EXPECT_NE(text.find(letter), std::string::npos)
            << "byte 0x" << std::hex << unsigned{static_cast<std::uint8_t>(letter)};
    }
    // In Czech prose about one byte in 11 to 20 is an accented letter.
    EXPECT_GT(AccentedShare(text), 0.05);
    // One byte in 20 is 0.05, and one in 11 is about 0.091, just above this bound.
    EXPECT_LT(AccentedShare(text), 0.09);
    EXPECT_NE(text.find("\r\n\r\n"), std::string::npos);
}

TEST_F(CzechTextTest, InUtf8IsTheSameTextAsItsWindows1250Twin) {
    // An even and an odd size: a Czech accented letter takes two bytes in UTF-8, so the end of the
    // text can fall inside one, and the size must still be met exactly.
    for (const std::uint64_t size : {std::uint64_t{100'000}, std::uint64_t{100'001}}) {
        const std::string utf8_path = folder_.PathOf("utf8.txt");
        const std::string twin_path = folder_.PathOf("twin.txt");
        WriteCzechUtf8Text(utf8_path, twin_path, size);
        const std::string utf8 = test_support::ReadBytes(utf8_path).value_or("");
        const std::string twin = test_support::ReadBytes(twin_path).value_or("");
        EXPECT_EQ(utf8.size(), size);
        EXPECT_EQ(platform::Utf8FromUtf16(Utf16FromWindows1250(twin)), utf8);
        const std::string text = Text(twin.size(), "czech.txt");
        // The twin closes with a line end, while the plain text is cut wherever its size falls, so
        // the last three bytes may differ.
        EXPECT_EQ(twin.substr(0, twin.size() - 3), text.substr(0, twin.size() - 3))
            << "the same text, but for the blanks and line end at its end";
        EXPECT_TRUE(utf8.ends_with("\r\n"));
    }
}

TEST_F(CzechTextTest, DecomposedIsThePlainLetterAndItsMarkForEachLetter) {
    const std::string precomposed_path = folder_.PathOf("precomposed.txt");
    const std::string decomposed_path = folder_.PathOf("decomposed.txt");
    const std::string twin_path = folder_.PathOf("twin.txt");
    WriteCzechUtf8Text(precomposed_path, twin_path, 100'000);
    const std::string twin = test_support::ReadBytes(twin_path).value_or("");
    // This writes over the first twin, which therefore has to be read before it.
    WriteCzechUtf8Text(decomposed_path, twin_path, 100'000, false, Utf8Form::kDecomposed);
    const std::string decomposed = test_support::ReadBytes(decomposed_path).value_or("");
    const std::string decomposed_twin = test_support::ReadBytes(twin_path).value_or("");
    EXPECT_EQ(decomposed.size(), 100'000u);
    EXPECT_TRUE(decomposed.ends_with("\r\n"));
    // Written out by hand: č, ú, ů, Ř and ý in form D, and none of the letters precomposed.
    for (const std::string_view letter :
         {"c\xCC\x8C", "u\xCC\x81", "u\xCC\x8A", "R\xCC\x8C", "y\xCC\x81"}) {
        EXPECT_NE(decomposed.find(letter), std::string::npos) << letter;
    }
    // Precomposed Czech letters start with a byte from C3 to C5 in UTF-8: č is C4 8D. Decomposed
    // it is 63 CC 8C, and none of these bytes is in that range, nor is any continuation byte,
    // which ends at BF.
    for (const char byte : decomposed) {
        EXPECT_TRUE(static_cast<std::uint8_t>(byte) < 0xC3 ||
                    static_cast<std::uint8_t>(byte) > 0xC5);
    }
    // A decomposed letter takes three bytes, not two, so the same 100,000 bytes hold less text and
    // the twins differ in length; only a beginning that both reach can be compared.
    EXPECT_EQ(decomposed_twin.substr(0, 40'000), twin.substr(0, 40'000)) << "the same text";
}

}  // namespace
}  // namespace holovar::bench
