// Our profile-string reader against the platform's own, GetPrivateProfileStringW with a buffer
// of 2048 characters on real files, its names and values converted by the system between UTF-8
// and UTF-16: the hand-written files and a few hundred generated ones must give the same answer
// to every lookup, a missing value included.
#include <gtest/gtest.h>

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "language/profile_reader.h"
#include "language/profile_text.h"
#include "platform/win32.h"
#include "platform/win32_text.h"
#include "tests/language/profile_fixtures.h"
#include "tests/language/profile_generator.h"
#include "tests/support/temp_folder.h"

namespace holovar {
namespace {

using namespace std::string_view_literals;

constexpr DWORD kBufferSize = 2048;
// The default the platform gives when it finds no value; no file holds it.
constexpr std::wstring_view kNoValue = L"{no value}";
constexpr std::uint32_t kGeneratedFiles = 500;

// Where the platform's reader answers otherwise on purpose: ours keeps to the rules it is
// built to, and the platform's answer is pinned here so that a change to it shows.
struct KnownDifference {
    std::string_view fixture;
    std::string_view key;
    std::string platform_answer;
};

const KnownDifference kKnownDifferences[] = {
    // A quoted value of exactly 2047 characters: the quotes go and nothing needs cutting, but
    // the platform's reader loses the last character with the closing quote.
    {"values are cut to 2047 characters of the file", "q2047", LongText(2046)},
};

// Each file gets a name of its own: the platform keeps the files it has read and checks only
// their time of change, which a file rewritten within one tick of the clock would keep.
class PlatformFiles {
  public:
    std::string Add(std::string_view bytes) {
        const std::string path = folder_.PathOf("profile" + std::to_string(count_++) + ".ini");
        test_support::WriteBytes(path, bytes);
        return path;
    }

  private:
    test_support::TempFolder folder_;
    int count_ = 0;
};

std::wstring SystemUtf16(std::string_view utf8) {
    const int size = static_cast<int>(utf8.size());
    std::wstring text(utf8.size(), L'\0');
    text.resize(static_cast<std::size_t>(
        ::MultiByteToWideChar(CP_UTF8, 0, utf8.data(), size, text.data(), size)));
    return text;
}

std::string SystemUtf8(std::wstring_view text) {
    const int size = static_cast<int>(text.size());
    std::string utf8(text.size() * 3, '\0');
    utf8.resize(static_cast<std::size_t>(::WideCharToMultiByte(
        CP_UTF8, 0, text.data(), size, utf8.data(), size * 3, nullptr, nullptr)));
    return utf8;
}

std::optional<std::string> PlatformLookup(const std::string& path, const std::string& section,
                                          const std::string& key) {
    std::wstring value(kBufferSize, L'\0');
    const DWORD length = ::GetPrivateProfileStringW(
        SystemUtf16(section).c_str(), SystemUtf16(key).c_str(), kNoValue.data(), value.data(),
        kBufferSize, platform::Wide(path).c_str());
    value.resize(length);
    if (value == kNoValue) return std::nullopt;
    return SystemUtf8(value);
}

// A text shown with its control and high bytes escaped, and long ones shortened.
std::string Shown(const std::optional<std::string>& text) {
    if (!text) return "(no value)";
    std::string shown = "\"";
    for (const char c : text->substr(0, 60)) {
        const auto byte = static_cast<unsigned char>(c);
        if (byte >= 0x20 && byte < 0x7F) {
            shown += c;
        } else {
            static constexpr char kHex[] = "0123456789ABCDEF";
            shown += "\\x";
            shown += kHex[byte >> 4];
            shown += kHex[byte & 0xF];
        }
    }
    if (text->size() > 60) shown += "...(" + std::to_string(text->size()) + " bytes)";
    return shown + "\"";
}

// UTF-16 text shown as its code units in hexadecimal.
std::string Units(const std::u16string& text) {
    std::string units;
    for (const char16_t unit : text) units += std::to_string(unit) + " ";
    return units;
}

TEST(PlatformProfileReader, RunsWithTheWindows1250CodePage) {
    // The platform reads a file without a byte-order mark in the system's code page.
    ASSERT_EQ(::GetACP(), 1250u) << "run with LC_ALL=cs_CZ.UTF-8";
}

TEST(PlatformProfileReader, GivesTheFixturesAnswers) {
    PlatformFiles files;
    for (const ProfileFixture& fixture : ProfileFixtures()) {
        const std::string path = files.Add(fixture.bytes);
        for (const ProfileLookup& lookup : fixture.lookups) {
            std::optional<std::string> expected = lookup.expected;
            for (const KnownDifference& difference : kKnownDifferences) {
                if (difference.fixture == fixture.name && difference.key == lookup.key) {
                    expected = difference.platform_answer;
                }
            }
            EXPECT_EQ(Shown(PlatformLookup(path, lookup.section, lookup.key)), Shown(expected))
                << fixture.name << ": [" << Shown(lookup.section) << "] " << Shown(lookup.key);
        }
    }
}

TEST(PlatformProfileReader, AgreesWithOursOnGeneratedFiles) {
    PlatformFiles files;
    int disagreements = 0;
    for (std::uint32_t seed = 1; seed <= kGeneratedFiles && disagreements < 20; ++seed) {
        const GeneratedProfile profile = GenerateProfile(seed);
        const std::string path = files.Add(profile.bytes);
        for (const GeneratedLookup& lookup : profile.lookups) {
            const std::optional<std::string> ours =
                ReadProfileString(profile.bytes, lookup.section, lookup.key);
            const std::optional<std::string> platform =
                PlatformLookup(path, lookup.section, lookup.key);
            if (ours == platform) continue;
            ++disagreements;
            ADD_FAILURE() << "file " << seed << " (" << Shown(profile.bytes) << "), ["
                          << Shown(lookup.section) << "] " << Shown(lookup.key) << ": ours "
                          << Shown(ours) << ", the platform's " << Shown(platform);
        }
    }
}

std::u16string SystemTextFromUtf8(std::string_view bytes) {
    const std::wstring text = SystemUtf16(bytes);
    return std::u16string(text.begin(), text.end());
}

// Every sequence of up to three bytes made of the bytes that matter to UTF-8 decoding, and of
// four bytes made of fewer, read by ours after a UTF-8 mark and by the system.
TEST(PlatformProfileReader, DecodesUtf8AsTheSystemDoes) {
    constexpr std::string_view kAllBytes =
        "\x00\x41\x7F\x80\x8F\x90\x9F\xA0\xBF\xC0\xC1\xC2\xDF\xE0\xE1\xEC\xED\xEE\xEF"
        "\xF0\xF1\xF3\xF4\xF5\xFF"sv;
    constexpr std::string_view kFewerBytes = "\x41\x80\x8F\x90\xA0\xBF\xC2\xE0\xED\xF0\xF4"sv;
    int disagreements = 0;
    for (std::size_t length = 1; length <= 4; ++length) {
        const std::string_view bytes = length < 4 ? kAllBytes : kFewerBytes;
        std::size_t combinations = 1;
        for (std::size_t i = 0; i < length; ++i) combinations *= bytes.size();
        for (std::size_t number = 0; number < combinations && disagreements < 20; ++number) {
            std::string sequence;
            for (std::size_t rest = number, i = 0; i < length; ++i, rest /= bytes.size()) {
                sequence += bytes[rest % bytes.size()];
            }
            const std::u16string ours = ProfileTextFromBytes("\xEF\xBB\xBF" + sequence);
            const std::u16string system = SystemTextFromUtf8(sequence);
            if (ours == system) continue;
            ++disagreements;
            ADD_FAILURE() << "bytes " << Shown(sequence) << ": ours " << Shown(Units(ours))
                          << ", the system's " << Shown(Units(system));
        }
    }
}

}  // namespace
}  // namespace holovar
