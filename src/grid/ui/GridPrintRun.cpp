#include "grid/ui/GridPrintRun.h"

#include "grid/ui/CChildFrame.h"
#include "shell/CGApp.h"

GridPrintRun::GridPrintRun(CChildFrame& frame)
    : m_frame(frame)
{
    m_frame.m_printRun = true;
}

GridPrintRun::~GridPrintRun()
{
    m_frame.m_printRun = false;
    m_frame.m_printDirect = false;
    m_frame.m_printIdNumbers = false;
    m_frame.m_printFirstColumn = 0;
    if (CGApp* app = CGApp::Instance())
        app->ResetPrintOrientation();
}

void GridPrintRun::OfferLandscape()
{
    if (CGApp* app = CGApp::Instance())
        app->OfferLandscapePrinting();
}
