// Our profile-string reader on the hand-written files, one for each rule.
#include "language/profile_reader.h"

#include <gtest/gtest.h>

#include "platform/utf8.h"
#include "tests/language/profile_fixtures.h"

namespace holovar {
namespace {

using namespace std::string_literals;

TEST(ReadProfileString, AnswersEveryLookupOfTheFixtures) {
    for (const ProfileFixture& fixture : ProfileFixtures()) {
        for (const ProfileLookup& lookup : fixture.lookups) {
            EXPECT_EQ(ReadProfileString(fixture.bytes, lookup.section, lookup.key), lookup.expected)
                << fixture.name << ": [" << lookup.section << "] " << lookup.key;
        }
    }
}

TEST(ReadProfileString, NoValueIsLongerThanTheLimit) {
    for (const ProfileFixture& fixture : ProfileFixtures()) {
        for (const ProfileLookup& lookup : fixture.lookups) {
            const std::string value =
                ReadProfileString(fixture.bytes, lookup.section, lookup.key).value_or("");
            EXPECT_LE(platform::Utf16FromUtf8(value).size(), kProfileValueLimit) << fixture.name;
        }
    }
}

// The platform's reader reads a byte past its buffer here, so it is no guide.
TEST(ReadProfileString, DropsTheHalfCharacterAtTheEndOfAUtf16File) {
    EXPECT_EQ(ReadProfileString("\xFF\xFE[\0S\0]\0\n\0K\0=\0v\0w"s, "S", "K"), "v");
}

}  // namespace
}  // namespace holovar
