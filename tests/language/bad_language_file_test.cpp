// Bad language files: binary garbage, a huge file, a huge line and an unreadable file give the
// built-in texts or the file's own as the lookup rules say, and the same answer every time.
#include <gtest/gtest.h>

#include <cstddef>
#include <filesystem>
#include <iostream>
#include <map>
#include <string>
#include <string_view>

#include "language/language_file.h"
#include "language/language_keys.h"
#include "language/profile_reader.h"
#include "tests/support/file_modes.h"
#include "tests/support/temp_folder.h"
#include "tests/support/unprivileged_scope.h"

namespace holovar {
namespace {

namespace fs = std::filesystem;
using test_support::TempFolder;
using test_support::WriteBytes;

// Texts keyed by name, with the current language under "Current".
using Texts = std::map<std::string, std::string>;

// Current, and the texts of the keys that `wanted` names, read as the windows read them.
Texts ReadTexts(const std::string& program_dir, const Texts& wanted) {
    Texts texts;
    const std::string language = ReadCurrentLanguage(program_dir);
    texts[std::string(kCurrentKey.name)] = language;
    for (const LanguageKey& key : kTextKeys) {
        if (!wanted.contains(std::string(key.name))) continue;
        texts[std::string(key.name)] =
            ReadLanguageText(program_dir, language, key.name, key.built_in);
    }
    return texts;
}

// The built-in texts of every key, with `changes` made to them.
Texts BuiltInTexts(const Texts& changes = {}) {
    Texts texts{{std::string(kCurrentKey.name), std::string(kCurrentKey.built_in)}};
    for (const LanguageKey& key : kTextKeys) texts[std::string(key.name)] = key.built_in;
    for (const auto& [name, text] : changes) texts[name] = text;
    return texts;
}

// Bytes of every value but "[", so that no section header can come of them in any encoding.
std::string Garbage(std::size_t size) {
    std::string bytes(size, '\0');
    std::uint32_t state = 2002;
    for (char& byte : bytes) {
        state = state * 1103515245u + 12345u;
        byte = static_cast<char>(state >> 24);
        if (byte == '[') byte = ']';
    }
    return bytes;
}

// Ten megabytes of other sections first, then the texts.
std::string HugeFile() {
    std::string bytes;
    for (int section = 0; bytes.size() < 10'000'000; ++section) {
        bytes += "[Filler" + std::to_string(section) + "]\r\n";
        for (int key = 0; key < 1000; ++key) bytes += "Label1=not this one\r\n";
    }
    return bytes + "[Language]\r\nCurrent=Big\r\n[Big]\r\nLabel1=Found at the end\r\n";
}

// A value of a megabyte on one line, and a key after it.
std::string HugeLine() {
    return "[Language]\nCurrent=Long\n[Long]\nLabel1=" + std::string(1'000'000, 'a') +
           "\nMessTit1=after the long line\n";
}

struct BadFile {
    std::string_view what;
    std::string bytes;
    Texts texts;
};

TEST(BadLanguageFiles, GiveTheBuiltInOrTheFilesTextsAsTheRulesSay) {
    const BadFile files[] = {
        {"binary garbage", Garbage(64 * 1024), BuiltInTexts()},
        // Each text reads the whole file again, so a few of them tell enough.
        {"ten megabytes",
         HugeFile(),
         {{"Current", "Big"}, {"Label1", "Found at the end"}, {"MessTit1", "Warning"}}},
        {"a line of a megabyte", HugeLine(),
         BuiltInTexts({{"Current", "Long"},
                       {"Label1", std::string(kProfileValueLimit, 'a')},
                       {"MessTit1", "after the long line"}})},
    };
    std::size_t tried = 0;
    for (const BadFile& file : files) {
        SCOPED_TRACE(file.what);
        const TempFolder folder;
        WriteBytes(folder.PathOf(kLanguageFileName), file.bytes);
        EXPECT_EQ(ReadTexts(folder.Path(), file.texts), file.texts);
        EXPECT_EQ(ReadTexts(folder.Path(), file.texts), file.texts) << "a second reading differs";
        ++tried;
    }
    std::cout << "[ figures  ] bad language files tried: " << tried
              << " (garbage, ten megabytes, a line of a megabyte)\n";
}

TEST(BadLanguageFiles, AnUnreadableFileGivesTheBuiltInTexts) {
    TempFolder folder;
    test_support::SetPermissions(folder.Path(), fs::perms::all);
    const std::string file = folder.PathOf(kLanguageFileName);
    WriteBytes(file, "[Language]\nCurrent=Secret\n[Secret]\nLabel1=hidden\n");
    test_support::SetPermissions(file, fs::perms::none);

    const test_support::UnprivilegedScope unprivileged;
    ASSERT_FALSE(test_support::ReadBytes(file))
        << "File permissions do not stop this user from reading here: the tests must run as a "
           "user whom they stop (Wine run by root ignores them).";
    EXPECT_EQ(ReadTexts(folder.Path(), BuiltInTexts()), BuiltInTexts());
    std::cout << "[ figures  ] bad language files tried: 1 unreadable file\n";
}

}  // namespace
}  // namespace holovar
