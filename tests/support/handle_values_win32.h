// The handles a Win32 process holds, found by trying its handle values one by one, for the
// tests' counts of what a run leaves open. GetProcessHandleCount answers 0 under Wine, and
// asking Wine for the system's list of handles while other programs started and ended went
// with crashes of its server.
#pragma once

#include "platform/win32.h"

namespace holovar::test_support {

// Calls `visit` with each handle that the process holds. Handle values are multiples of 4,
// handed out from the lowest free one, so a long run of values that name nothing ends the table.
template <class Visit>
void ForEachHandle(Visit visit) {
    constexpr UINT_PTR kHandleStep = 4;
    constexpr UINT_PTR kEmptyValuesAtTheEnd = 256;
    UINT_PTR last_used = 0;
    for (UINT_PTR value = kHandleStep; value <= last_used + kEmptyValuesAtTheEnd * kHandleStep;
         value += kHandleStep) {
        const auto handle = reinterpret_cast<HANDLE>(value);
        DWORD flags = 0;
        if (!::GetHandleInformation(handle, &flags)) continue;
        last_used = value;
        visit(handle);
    }
}

}  // namespace holovar::test_support
