// Fuzzes the language file reader through the real file routines: any file gives every text
// without a crash, each well-formed UTF-8 of at most 2047 of the file's characters, and a
// second reading gives the same.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "fuzz/fuzz_check.h"
#include "language/language_file.h"
#include "language/language_keys.h"
#include "language/profile_reader.h"
#include "platform/utf8.h"
#include "tests/support/temp_folder.h"

namespace {

using holovar::fuzz::Check;

// Current and every text, as the windows read them.
std::vector<std::string> ReadTexts(const std::string& program_dir) {
    std::vector<std::string> texts{holovar::ReadCurrentLanguage(program_dir)};
    for (const holovar::LanguageKey& key : holovar::kTextKeys) {
        texts.push_back(
            holovar::ReadLanguageText(program_dir, texts.front(), key.name, key.built_in));
    }
    return texts;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    // One folder for the whole fuzzing process, removed as it ends.
    static const holovar::test_support::TempFolder folder;
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    holovar::test_support::WriteBytes(folder.PathOf(holovar::kLanguageFileName), bytes);

    const std::vector<std::string> texts = ReadTexts(folder.Path());
    for (const std::string& text : texts) {
        const std::u16string characters = holovar::platform::Utf16FromUtf8(text);
        Check(characters.size() <= holovar::kProfileValueLimit,
              "no text is longer than 2047 characters");
        Check(holovar::platform::Utf8FromUtf16(characters) == text, "every text is UTF-8");
    }
    Check(ReadTexts(folder.Path()) == texts, "a second reading gives the same texts");
    Check(texts.front() == holovar::ReadProfileString(bytes, holovar::kLanguageSection,
                                                      holovar::kCurrentKey.name)
                               .value_or(std::string(holovar::kCurrentKey.built_in)),
          "the file read from the disk gives what its bytes give");
    // Only that it answers at all, whatever the name.
    (void)holovar::IsCzech(texts.front());
    return 0;
}
