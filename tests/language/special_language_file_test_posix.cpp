// A language file that is not a regular file, where POSIX can make one: a FIFO, which would
// block its reader until someone writes to it, and a device without end. Neither is read.
#include <sys/stat.h>

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "language/language_file.h"
#include "language/language_keys.h"
#include "tests/support/temp_folder.h"

namespace holovar {
namespace {

void ExpectBuiltInTexts(const std::string& program_dir) {
    const std::string language = ReadCurrentLanguage(program_dir);
    EXPECT_EQ(language, kCurrentKey.built_in);
    for (const LanguageKey& key : kTextKeys) {
        EXPECT_EQ(ReadLanguageText(program_dir, language, key.name, key.built_in), key.built_in);
    }
}

TEST(SpecialLanguageFiles, AFifoNamedLikeTheLanguageFileIsNotReadAndBlocksNothing) {
    const test_support::TempFolder folder;
    ASSERT_EQ(::mkfifo(folder.PathOf(kLanguageFileName).c_str(), 0644), 0);
    ExpectBuiltInTexts(folder.Path());
}

TEST(SpecialLanguageFiles, ADeviceWithoutEndNamedLikeTheLanguageFileIsNotRead) {
    const test_support::TempFolder folder;
    std::filesystem::create_symlink("/dev/zero", folder.PathOf(kLanguageFileName));
    ExpectBuiltInTexts(folder.Path());
}

}  // namespace
}  // namespace holovar
