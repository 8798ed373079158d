// holovar.exe, the window program: the application with its main window. A file given to it
// (dropped on its icon or a shortcut, opened with it, sent to it) waits in the path box.
#include <cstdlib>
#include <exception>

#include "conversion/product_name.h"
#include "forms/application.h"
#include "platform/command_line.h"
#include "platform/win32.h"
#include "windows/hlform.h"

int WINAPI WinMain(HINSTANCE, HINSTANCE, LPSTR, int) {
    holovar::forms::Application application;
    application.SetTitle(holovar::kProductName);
    try {
        holovar::TForm1& form = application.CreateForm<holovar::TForm1>();
        // Taken as files dropped on the window are: the first of several, converted only
        // when the user clicks.
        form.FormDropFiles(holovar::platform::CommandLineArguments(__argc, __argv));
    } catch (...) {
        application.HandleException(std::current_exception());
        return 1;
    }
    return application.Run();
}
