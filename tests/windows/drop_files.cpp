// A drop is a DROPFILES block in global memory, followed by the paths in UTF-16, each ended by a
// null and the list by one more; the window that takes it frees it.
#include "tests/windows/drop_files.h"

#include <cstring>
#include <stdexcept>

#include "platform/win32_text.h"

// DROPFILES, after platform/win32.h has set up <windows.h>.
#include <shlobj.h>

namespace holovar {

void PostDrop(HWND window, const std::vector<std::string>& paths) {
    std::wstring list;
    for (const std::string& path : paths) list += platform::Wide(path) + L'\0';
    list += L'\0';
    const SIZE_T size = sizeof(DROPFILES) + list.size() * sizeof(wchar_t);
    const HGLOBAL memory = ::GlobalAlloc(GHND, size);
    if (memory == nullptr) throw std::runtime_error("no memory for a drop");
    auto* block = static_cast<DROPFILES*>(::GlobalLock(memory));
    block->pFiles = sizeof(DROPFILES);
    block->pt = {20, 20};
    block->fNC = FALSE;
    block->fWide = TRUE;
    std::memcpy(block + 1, list.data(), list.size() * sizeof(wchar_t));
    ::GlobalUnlock(memory);
    if (!::PostMessageW(window, WM_DROPFILES, reinterpret_cast<WPARAM>(memory), 0)) {
        ::GlobalFree(memory);
        throw std::runtime_error("the window takes no drop");
    }
}

}  // namespace holovar
