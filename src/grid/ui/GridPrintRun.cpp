/*
 * Brackets a print command: the constructor notes the view in front and puts a shared job into the
 * frame's print options, and the destructor ends that job, resets the options and brings the view
 * back. The grids printed in between reach the job through those options.
 */
#include "grid/ui/GridPrintRun.h"

#include "document/CGDoc.h"
#include "grid/ui/GridPrintJob.h"
#include "grid/ui/GridPrintOptions.h"
#include "shell/ClassWindow.h"
#include "shell/ProgramServices.h"

GridPrintRun::GridPrintRun(ClassWindow& frame)
    : m_frame(frame)
    , m_before(Current())
{
    m_frame.PrintOptions().run = true;
    // A job that is already there belongs to someone else: it is used, but neither replaced nor
    // ended here, and m_job stays null.
    if (m_frame.PrintOptions().job)
        return;
    m_job = std::make_unique<GridPrintJob>(m_frame.Printer(), GridPrintJob::Dialog::SeveralGrids, &m_frame);
    m_frame.PrintOptions().job = m_job.get();
}

GridPrintRun::GridPrintRun(ClassWindow& frame, JobProgress& progress, int grids)
    : GridPrintRun(frame)
{
    // The delegated constructor has run by now, so the options hold a job, whether borrowed or
    // made here.
    m_frame.PrintOptions().job->SetProgress(&progress, grids);
}

GridPrintRun::~GridPrintRun()
{
    // The job lets go of the progress first, because a borrowed job can live on after this run.
    m_frame.PrintOptions().job->SetProgress(nullptr, 0);
    if (m_job) {
        // The options must not keep a pointer to a job that is destroyed together with this
        // object.
        m_frame.PrintOptions().job = nullptr;
        m_job->End();
    }
    m_frame.PrintOptions().run = false;
    m_frame.PrintOptions().idNumbers = false;
    m_frame.PrintOptions().firstColumn = 0;
    m_frame.PrintOptions().columns = 0;
    if (ProgramServices* program = m_frame.Program())
        program->ResetPrintOrientation();
    Restore(m_before);
}

GridPrintRun::Place GridPrintRun::Current() const
{
    const CGDoc* doc = m_frame.Document();
    return {m_frame.CurrentView(), m_frame.GridView(), doc ? doc->m_currentCategory : 1};
}

void GridPrintRun::Restore(const Place& before)
{
    const Place after = Current();
    CGDoc* doc = m_frame.Document();
    if (!doc)
        return;
    // The grid shows again what it showed: its own view (an attendance month) or the
    // category; the window's tabs follow the view.
    if (before.gridView) {
        if (after.gridView != before.gridView)
            m_frame.ShowGridView(*before.gridView);
    } else if (after.gridView || after.category != before.category) {
        doc->m_rebuildPanes = 1;
        m_frame.ShowCategory(before.category);
    }
    if (before.view != after.view)
        m_frame.ShowView(before.view);
}

void GridPrintRun::OfferLandscape() const
{
    if (ProgramServices* program = m_frame.Program())
        program->OfferLandscapePrinting();
}
