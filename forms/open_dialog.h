// The open-file dialog: a filter, options, and the folder it opens in.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace holovar::forms {

class Form;

struct OpenDialogOptions {
    bool hide_read_only = false;  // no read-only check box
    bool path_must_exist = false;
    bool file_must_exist = false;
    bool enable_sizing = false;
    bool allow_multi_select = false;  // several files chosen at once
};

class OpenDialog {
  public:
    // `filter` is pairs of a description and a pattern, all separated by "|".
    OpenDialog(std::string_view filter, OpenDialogOptions options)
        : filter_(filter), options_(options) {}

    // Shows the dialog over `owner`; true when the user confirmed a file, or several, which
    // Files() then names with their full paths, in the order the dialog gives them.
    bool Execute(const Form& owner);
    const std::vector<std::string>& Files() const { return files_; }
    // The first of the files.
    const std::string& FileName() const { return files_.front(); }

    // The folder that the dialog opens in; empty for the system's choice.
    const std::string& InitialDir() const { return initial_dir_; }
    void SetInitialDir(std::string_view folder) { initial_dir_ = folder; }

  private:
    std::string filter_;
    OpenDialogOptions options_;
    std::string initial_dir_;
    std::vector<std::string> files_ = {std::string()};
};

}  // namespace holovar::forms
