// The version record: the project version, Czech in code page 1250, and no text fields.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "platform/program_file.h"
#include "platform/win32.h"
#include "platform/win32_text.h"
#include "tests/resources/project_version.h"

namespace holovar {
namespace {

// The version record as Windows reads it from this program's file.
class VersionRecord : public testing::Test {
  protected:
    void SetUp() override {
        const std::wstring file = platform::Wide(platform::ProgramFileName());
        const DWORD size = ::GetFileVersionInfoSizeW(file.c_str(), nullptr);
        ASSERT_NE(size, 0u) << "the program file has no version record";
        record_.resize(size);
        ASSERT_TRUE(::GetFileVersionInfoW(file.c_str(), 0, size, record_.data()));
    }

    // The value at `path`, or nullptr with its size 0 when the record has none.
    const void* Value(const std::wstring& path, UINT& size) {
        void* value = nullptr;
        size = 0;
        if (!::VerQueryValueW(record_.data(), path.c_str(), &value, &size)) return nullptr;
        return value;
    }

  private:
    std::vector<std::byte> record_;
};

TEST_F(VersionRecord, FileAndProductVersionAreTheProjectVersion) {
    const auto [major, minor, patch, tweak] = ProjectVersionNumbers();
    const DWORD most = static_cast<DWORD>(major) << 16 | minor;
    const DWORD least = static_cast<DWORD>(patch) << 16 | tweak;
    UINT size = 0;
    const auto* fixed = static_cast<const VS_FIXEDFILEINFO*>(Value(L"\\", size));
    ASSERT_NE(fixed, nullptr);
    ASSERT_GE(size, sizeof *fixed);
    EXPECT_EQ(fixed->dwSignature, 0xFEEF04BDu);
    // Each version is four 16-bit numbers, the first in the high half of its MS word.
    EXPECT_EQ(fixed->dwFileVersionMS, most);
    EXPECT_EQ(fixed->dwFileVersionLS, least);
    EXPECT_EQ(fixed->dwProductVersionMS, most);
    EXPECT_EQ(fixed->dwProductVersionLS, least);
    EXPECT_EQ(fixed->dwFileType, static_cast<DWORD>(VFT_APP));
    EXPECT_EQ(fixed->dwFileFlags, 0u);
}

TEST_F(VersionRecord, IsCzechInCodePage1250) {
    UINT size = 0;
    const auto* translation =
        static_cast<const std::uint16_t*>(Value(L"\\VarFileInfo\\Translation", size));
    ASSERT_NE(translation, nullptr);
    ASSERT_EQ(size, 2 * sizeof(std::uint16_t)) << "one language and code page";
    EXPECT_EQ(translation[0], 0x0405) << "language";
    EXPECT_EQ(translation[1], 1250) << "code page";
}

TEST_F(VersionRecord, FillsInNoTextField) {
    for (const wchar_t* field :
         {L"Comments", L"CompanyName", L"FileDescription", L"FileVersion", L"InternalName",
          L"LegalCopyright", L"LegalTrademarks", L"OriginalFilename", L"PrivateBuild",
          L"ProductName", L"ProductVersion", L"SpecialBuild"}) {
        UINT size = 0;
        EXPECT_EQ(Value(std::wstring(L"\\StringFileInfo\\040504E2\\") + field, size), nullptr)
            << platform::Narrow(field);
    }
}

}  // namespace
}  // namespace holovar
