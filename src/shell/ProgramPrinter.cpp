#include "shell/ProgramPrinter.h"

#include "shell/CGApp.h"

#include <QPrinter>

QPrinter& ProgramPrinter::Get()
{
    if (CGApp* app = CGApp::Instance())
        return app->Printer();
    // Never deleted: a printer may not outlive the application object it was made under.
    static QPrinter* const own = new QPrinter(QPrinter::HighResolution);
    return *own;
}
