// The application manifest, as Windows read it into this program's activation context:
// the program's name and version, system-DPI aware, aware of long paths, common controls 6, run
// as the user who started it, and the Windows versions it was made for.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <iterator>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "platform/win32.h"
#include "platform/win32_text.h"
#include "tests/resources/own_resource.h"
#include "tests/resources/project_version.h"

namespace holovar {
namespace {

struct ActCtxDeleter {
    void operator()(HANDLE context) const { ::ReleaseActCtx(context); }
};
using UniqueActCtx = std::unique_ptr<std::remove_pointer_t<HANDLE>, ActCtxDeleter>;

// One kind of information about an activation context; the program's own when `context` is null.
std::vector<std::byte> QueryActCtx(HANDLE context, ULONG class_of_information,
                                   void* sub_instance = nullptr) {
    // The first call fails on purpose: it only tells the size.
    SIZE_T size = 0;
    ::QueryActCtxW(0, context, sub_instance, class_of_information, nullptr, 0, &size);
    std::vector<std::byte> information(size);
    if (!::QueryActCtxW(0, context, sub_instance, class_of_information, information.data(),
                        information.size(), &size)) {
        information.clear();
    }
    return information;
}

TEST(Manifest, NamesTheProgramWithTheProjectVersion) {
    const std::string_view manifest = OwnResource(RT_MANIFEST, CREATEPROCESS_MANIFEST_RESOURCE_ID);
    const std::string identity = "<assemblyIdentity type=\"win32\" name=\"Holovar\" version=\"" +
                                 ProjectVersionFour() + "\"";
    EXPECT_NE(manifest.find(identity), std::string_view::npos) << identity;
}

// A setting of the manifest's windowsSettings, as Windows read it; empty when it has none.
std::wstring WindowsSetting(const wchar_t* schema, const wchar_t* name) {
    wchar_t value[16] = {};
    SIZE_T length = 0;
    if (!::QueryActCtxSettingsW(0, nullptr, schema, name, value, std::size(value), &length)) {
        ADD_FAILURE() << "no " << platform::Narrow(name) << ": error " << ::GetLastError();
    }
    return value;
}

TEST(Manifest, MakesTheProgramSystemDpiAware) {
    EXPECT_EQ(WindowsSetting(L"http://schemas.microsoft.com/SMI/2005/WindowsSettings", L"dpiAware"),
              L"true");
}

TEST(Manifest, MakesTheProgramAwareOfLongPaths) {
    EXPECT_EQ(
        WindowsSetting(L"http://schemas.microsoft.com/SMI/2016/WindowsSettings", L"longPathAware"),
        L"true");
}

TEST(Manifest, BringsCommonControls6) {
    ACTCTX_SECTION_KEYED_DATA found{};
    found.cbSize = sizeof found;
    ASSERT_TRUE(::FindActCtxSectionStringW(FIND_ACTCTX_SECTION_KEY_RETURN_HACTCTX, nullptr,
                                           ACTIVATION_CONTEXT_SECTION_DLL_REDIRECTION,
                                           L"comctl32.dll", &found))
        << "nothing redirects comctl32.dll to a side-by-side assembly";
    const UniqueActCtx context(found.hActCtx);
    const std::vector<std::byte> information =
        QueryActCtx(context.get(), AssemblyDetailedInformationInActivationContext,
                    &found.ulAssemblyRosterIndex);
    ASSERT_GE(information.size(), sizeof(ACTIVATION_CONTEXT_ASSEMBLY_DETAILED_INFORMATION));
    ACTIVATION_CONTEXT_ASSEMBLY_DETAILED_INFORMATION assembly;
    std::memcpy(&assembly, information.data(), sizeof assembly);
    // For example Microsoft.Windows.Common-Controls,processorArchitecture="x86",...,version="6.0.…"
    const std::wstring_view identity(assembly.lpAssemblyEncodedAssemblyIdentity);
    EXPECT_THAT(platform::Narrow(identity),
                testing::AllOf(testing::StartsWith("Microsoft.Windows.Common-Controls,"),
                               testing::HasSubstr("version=\"6.")));
}

TEST(Manifest, RunsAsInvoker) {
    const std::vector<std::byte> information =
        QueryActCtx(nullptr, RunlevelInformationInActivationContext);
    ASSERT_EQ(information.size(), sizeof(ACTIVATION_CONTEXT_RUN_LEVEL_INFORMATION));
    ACTIVATION_CONTEXT_RUN_LEVEL_INFORMATION run_level;
    std::memcpy(&run_level, information.data(), sizeof run_level);
    EXPECT_EQ(run_level.RunLevel, ACTCTX_RUN_LEVEL_AS_INVOKER);
    EXPECT_EQ(run_level.UiAccess, 0u);
}

TEST(Manifest, NamesWindows7To11AsSupported) {
    struct System {
        const char* name;
        const char* id;
    };
    const System kSystems[] = {
        {"Windows 7", "{35138b9a-5d96-4fbd-8e2d-a2440225f93a}"},
        {"Windows 8", "{4a2f28e3-53b9-4441-ba9c-d69d4a4a6e38}"},
        {"Windows 8.1", "{1f676c76-80e1-4239-95bb-83d0f6d0da78}"},
        {"Windows 10 and 11", "{8e0f7a12-bfb3-4fe8-b9a5-48fd50a15a9a}"},
    };
    const std::string_view manifest = OwnResource(RT_MANIFEST, CREATEPROCESS_MANIFEST_RESOURCE_ID);
    ASSERT_FALSE(manifest.empty());
    for (const System& system : kSystems) {
        EXPECT_NE(manifest.find(std::string("<supportedOS Id=\"") + system.id + "\"/>"),
                  std::string_view::npos)
            << system.name;
    }
    // The size of each entry differs between Windows versions; the count comes first in all.
    const std::vector<std::byte> compatibility =
        QueryActCtx(nullptr, CompatibilityInformationInActivationContext);
    ASSERT_GE(compatibility.size(), sizeof(DWORD));
    DWORD entries = 0;
    std::memcpy(&entries, compatibility.data(), sizeof entries);
    EXPECT_EQ(entries, std::size(kSystems)) << "entries Windows read from the manifest";
}

}  // namespace
}  // namespace holovar
