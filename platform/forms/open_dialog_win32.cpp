// The open-file dialog through GetOpenFileNameW, its texts converted exactly.
#include "platform/forms/open_dialog.h"

// The common dialogs' header needs <windows.h> before it.
#include "platform/win32.h"

#include <commdlg.h>

#include <algorithm>
#include <stdexcept>
#include <vector>

#include "platform/forms/form.h"
#include "platform/win32_text.h"

namespace holovar::forms {

namespace {

// Room for the longest path that Windows knows.
constexpr std::size_t kFileNameCapacity = 32768;

DWORD FlagsOf(const OpenDialogOptions& options) {
    // Resizing is a feature of the Explorer-style dialog.
    DWORD flags = OFN_EXPLORER;
    if (options.hide_read_only) flags |= OFN_HIDEREADONLY;
    if (options.path_must_exist) flags |= OFN_PATHMUSTEXIST;
    if (options.file_must_exist) flags |= OFN_FILEMUSTEXIST;
    if (options.enable_sizing) flags |= OFN_ENABLESIZING;
    return flags;
}

}  // namespace

bool OpenDialog::Execute(const Form& owner) {
    // The system wants the parts separated, and the end marked, by NULs: the string's own
    // terminator is the second one.
    std::wstring filter = platform::Wide(filter_);
    std::replace(filter.begin(), filter.end(), L'|', L'\0');
    filter += L'\0';
    const std::wstring initial_dir = platform::Wide(initial_dir_);
    std::vector<wchar_t> file_name(kFileNameCapacity, L'\0');

    OPENFILENAMEW dialog{};
    dialog.lStructSize = sizeof(dialog);
    dialog.hwndOwner = owner.Handle();
    dialog.lpstrFilter = filter.c_str();
    dialog.nFilterIndex = 1;
    dialog.lpstrFile = file_name.data();
    dialog.nMaxFile = static_cast<DWORD>(file_name.size());
    dialog.lpstrInitialDir = initial_dir.empty() ? nullptr : initial_dir.c_str();
    dialog.Flags = FlagsOf(options_);
    if (!::GetOpenFileNameW(&dialog)) {
        const DWORD error = ::CommDlgExtendedError();
        if (error != 0) {
            throw std::runtime_error("The file dialog failed with error " + std::to_string(error));
        }
        return false;
    }
    file_name_ = platform::Narrow(file_name.data());
    return true;
}

}  // namespace holovar::forms
