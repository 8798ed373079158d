// holovar.exe, the window program: the application with its main window. It takes no arguments.
#include <exception>

#include "conversion/product_name.h"
#include "platform/forms/application.h"
#include "platform/win32.h"
#include "windows/hlform.h"

int WINAPI WinMain(HINSTANCE, HINSTANCE, LPSTR, int) {
    holovar::forms::Application application;
    application.SetTitle(holovar::kProductName);
    try {
        application.CreateForm<holovar::TForm1>();
    } catch (...) {
        application.HandleException(std::current_exception());
        return 1;
    }
    return application.Run();
}
