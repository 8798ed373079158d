// oaplikaci: the About window, TAboutBox. It shows the program's icon and name, the version,
// the author line and two contact links, which the system shell opens.
#pragma once

#include <string>
#include <string_view>

#include "forms/application.h"
#include "forms/form.h"

namespace holovar {

class TAboutBox : public forms::Form {
  public:
    // Made afresh for each showing: its FormCreate reads the language file in `program_dir`,
    // the main window's folder.
    TAboutBox(forms::Application& application, std::string_view program_dir);

    forms::Panel Panel1;
    forms::Image ProgramIcon;
    forms::Label ProductName;
    forms::Label Version;
    forms::Label Copyright;
    forms::Label Comments;
    forms::Label Label1;
    forms::Label Label2;
    forms::Button OKButton;

    // The language section named when the window was made; it chooses the web page.
    std::string CurrentLanguage;

    // The handlers, which the layout binds. The two hover handlers serve both links.
    void FormCreate();
    void Label1Click();
    void Label2Click();
    void Label1MouseMove(forms::Label& sender);
    void Label1MouseLeave(forms::Label& sender);

  private:
    // Each link starts after the contact label's measured width.
    void PlaceLinksAfterTheirLabel();

    std::string program_dir_;
};

}  // namespace holovar
