// The open-file dialog through GetOpenFileNameW, its texts converted exactly.
#include "forms/open_dialog.h"

// The common dialogs' header needs <windows.h> before it.
#include "platform/win32.h"

#include <commdlg.h>

#include <algorithm>
#include <stdexcept>
#include <vector>

#include "forms/form.h"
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
    if (options.allow_multi_select) flags |= OFN_ALLOWMULTISELECT;
    return flags;
}

// What the dialog wrote: one file's full path; or, for several files, their folder and then
// each one's name, all ended by NULs and the whole by one more.
std::vector<std::string> ChosenFiles(const std::vector<wchar_t>& written) {
    std::vector<std::wstring> parts;
    for (const wchar_t* part = written.data(); *part != L'\0'; part += parts.back().size() + 1) {
        parts.emplace_back(part);
    }
    if (parts.size() < 2) return {platform::Narrow(written.data())};
    std::vector<std::string> files;
    // A drive's root, such as C:\, ends with its separator already.
    std::wstring folder = parts.front();
    if (!folder.empty() && folder.back() != L'\\') folder += L'\\';
    for (auto name = parts.begin() + 1; name != parts.end(); ++name) {
        files.push_back(platform::Narrow(folder + *name));
    }
    return files;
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
    files_ = ChosenFiles(file_name);
    return true;
}

}  // namespace holovar::forms
