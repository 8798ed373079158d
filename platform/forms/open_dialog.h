// The open-file dialog: a filter, options, and the folder it opens in.
#pragma once

#include <string>
#include <string_view>

namespace holovar::forms {

class Form;

struct OpenDialogOptions {
    bool hide_read_only = false;  // no read-only check box
    bool path_must_exist = false;
    bool file_must_exist = false;
    bool enable_sizing = false;
};

class OpenDialog {
  public:
    // `filter` is pairs of a description and a pattern, all separated by "|".
    OpenDialog(std::string_view filter, OpenDialogOptions options)
        : filter_(filter), options_(options) {}

    // Shows the dialog over `owner`; true when the user confirmed a file, which FileName()
    // then names with its full path.
    bool Execute(const Form& owner);
    const std::string& FileName() const { return file_name_; }

    // The folder that the dialog opens in; empty for the system's choice.
    const std::string& InitialDir() const { return initial_dir_; }
    void SetInitialDir(std::string_view folder) { initial_dir_ = folder; }

  private:
    std::string filter_;
    OpenDialogOptions options_;
    std::string initial_dir_;
    std::string file_name_;
};

}  // namespace holovar::forms
