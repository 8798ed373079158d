// Every version of the letter tables' buffer loop this processor runs, for each code page and
// letter set, against the table itself: every byte value at every place of a vector, lengths
// that end inside one, and in place.
#include <gtest/gtest.h>

#include <cstdint>
#include <iostream>
#include <span>
#include <string>

#include "conversion/letter_set.h"
#include "conversion/unaccent_bytes.h"

namespace holovar {
namespace {

// Runs each supported version of the buffer loop over one fixed sample, for two code pages and
// each letter set, and compares the result with a byte-by-byte lookup in the table. Each length is
// converted twice, into a separate buffer and then over its own input.
TEST(UnaccentBytes, EveryVersionGivesTheTablesBytes) {
    std::string sample;
    for (std::size_t i = 0; i < 4 * 256 + 67; ++i) {
        // As 7 is odd, i * 7 % 256 takes all 256 values in each block of 256, and i / 256 moves
        // them on by one a block: index 0 gives 0, index 256 gives 1. Sums past 255 wrap around in
        // the cast.
        sample += static_cast<char>(i * 7 % 256 + i / 256);
    }
    for (const CodePage page : {CodePage::kWindows1250, CodePage::kIso88592}) {
        for (const LetterSetEntry& set : kLetterSets) {
            const ByteTable& table = UnaccentTable(page, set.letters);
            const std::span<const UnaccentBytesVersion> versions =
                SupportedUnaccentBytesVersions(page, set.letters);
            // Stops the test here, since front() of an empty span is undefined.
            ASSERT_FALSE(versions.empty());
            EXPECT_EQ(versions.front().name, "plain");
            for (const UnaccentBytesVersion& version : versions) {
                SCOPED_TRACE(std::string(version.name) + ", " + std::string(set.name) +
                             (page == CodePage::kWindows1250 ? ", Windows-1250" : ", ISO-8859-2"));
                // Lengths just below, at and above 32 and 64 end inside a vector or exactly at its
                // end; the whole sample, 1,091 bytes, leaves 3 after 17 blocks of 64.
                for (const std::size_t length :
                     {std::size_t{0}, std::size_t{1}, std::size_t{31}, std::size_t{32},
                      std::size_t{33}, std::size_t{63}, std::size_t{64}, std::size_t{65},
                      std::size_t{127}, sample.size()}) {
                    std::string converted(length, '?');
                    version.function(reinterpret_cast<const std::uint8_t*>(sample.data()), length,
                                     reinterpret_cast<std::uint8_t*>(converted.data()));
                    std::string expected = sample.substr(0, length);
                    for (char& byte : expected) {
                        byte = static_cast<char>(table[static_cast<std::uint8_t>(byte)]);
                    }
                    EXPECT_EQ(converted, expected) << length << " bytes";
                    // A fresh copy each time, because the call overwrites its input and the sample
                    // must stay as it is for the next version.
                    std::string in_place = sample.substr(0, length);
                    version.function(reinterpret_cast<const std::uint8_t*>(in_place.data()), length,
                                     reinterpret_cast<std::uint8_t*>(in_place.data()));
                    EXPECT_EQ(in_place, expected) << length << " bytes in place";
                }
            }
        }
    }
    std::cout << "[ figures  ] versions of the letter tables' loop run on this processor: "
              << SupportedUnaccentBytesVersions(CodePage::kWindows1250, LetterSet::kCzech).size()
              << "\n";
}

}  // namespace
}  // namespace holovar
