// The process's figures through the system's own calls, with Wine's gaps filled by trying
// handle values and walking the address space.
#include "tests/windows/process_figures.h"

#include <cstdio>

#include "platform/win32.h"
#include "tests/support/handle_values_win32.h"

// After <windows.h>, which it needs.
#include <psapi.h>

namespace holovar {

namespace {

std::size_t HandleCount() {
    std::size_t count = 0;
    test_support::ForEachHandle([&](HANDLE) { ++count; });
    return count;
}

// GDI and USER handles keep their table index in the low 16 bits, and Wine takes a handle
// given only by them as the object at that index, as 16-bit Windows did.
constexpr UINT_PTR kHandleIndexes = 0x10000;

std::size_t ProbedGdiObjects() {
    std::size_t count = 0;
    for (UINT_PTR index = 1; index < kHandleIndexes; ++index) {
        if (::GetObjectType(reinterpret_cast<HGDIOBJ>(index)) != 0) ++count;
    }
    return count;
}

// The windows of this process and the menus, the USER objects that a window program makes.
std::size_t ProbedUserObjects() {
    const DWORD self = ::GetCurrentProcessId();
    std::size_t count = 0;
    for (UINT_PTR index = 1; index < kHandleIndexes; ++index) {
        const auto window = reinterpret_cast<HWND>(index);
        DWORD owner = 0;
        if (::IsWindow(window)) {
            if (::GetWindowThreadProcessId(window, &owner) != 0 && owner == self) ++count;
        } else if (::IsMenu(reinterpret_cast<HMENU>(index))) {
            ++count;
        }
    }
    return count;
}

std::size_t GuiObjects(DWORD kind, std::size_t (*probe)()) {
    const DWORD reported = ::GetGuiResources(::GetCurrentProcess(), kind);
    return reported != 0 ? reported : probe();
}

// The committed memory that is the process's own, as the regions of its address space say.
std::size_t CommittedPrivateBytes() {
    std::size_t bytes = 0;
    MEMORY_BASIC_INFORMATION region{};
    const char* address = nullptr;
    while (::VirtualQuery(address, &region, sizeof(region)) == sizeof(region)) {
        if (region.State == MEM_COMMIT && region.Type == MEM_PRIVATE) bytes += region.RegionSize;
        const char* next = static_cast<const char*>(region.BaseAddress) + region.RegionSize;
        if (next <= address) break;
        address = next;
    }
    return bytes;
}

std::size_t PrivateBytes() {
    PROCESS_MEMORY_COUNTERS_EX counters{};
    counters.cb = sizeof(counters);
    if (::GetProcessMemoryInfo(::GetCurrentProcess(),
                               reinterpret_cast<PROCESS_MEMORY_COUNTERS*>(&counters),
                               sizeof(counters)) &&
        counters.PrivateUsage != 0) {
        return counters.PrivateUsage;
    }
    return CommittedPrivateBytes();
}

}  // namespace

ProcessFigures MeasureProcess() {
    return {HandleCount(), GuiObjects(GR_GDIOBJECTS, ProbedGdiObjects),
            GuiObjects(GR_USEROBJECTS, ProbedUserObjects), PrivateBytes()};
}

std::string DescribeFigures(const ProcessFigures& figures) {
    char private_mib[32];
    std::snprintf(private_mib, sizeof(private_mib), "%.1f MiB",
                  static_cast<double>(figures.private_bytes) / (1024.0 * 1024.0));
    return "handles " + std::to_string(figures.handles) + ", GDI objects " +
           std::to_string(figures.gdi_objects) + ", USER objects " +
           std::to_string(figures.user_objects) + ", private bytes " + private_mib;
}

}  // namespace holovar
