#include "grid/ui/GridPrintRun.h"

#include "grid/ui/CChildFrame.h"
#include "grid/ui/GridPrintJob.h"
#include "shell/CGApp.h"
#include "shell/ProgramPrinter.h"

GridPrintRun::GridPrintRun(CChildFrame& frame)
    : m_frame(frame)
{
    m_frame.m_printRun = true;
    if (m_frame.m_printJob)
        return;
    m_job = std::make_unique<GridPrintJob>(ProgramPrinter::Get(), GridPrintJob::Dialog::SeveralGrids, &m_frame);
    m_frame.m_printJob = m_job.get();
}

GridPrintRun::~GridPrintRun()
{
    if (m_job) {
        m_frame.m_printJob = nullptr;
        m_job->End();
    }
    m_frame.m_printRun = false;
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
