/*
 * Drives the progress window of a job: Begin makes the window on first use and reuses it later,
 * Step moves the bar unless the job was cancelled, and without a window the job simply runs on.
 */
#include "shell/CancelableProgress.h"

#include "shell/CGBDialogProgressBar.h"

#include <QCoreApplication>
#include <QProgressBar>

#include <algorithm>

CancelableProgress::CancelableProgress(const QString& text)
    : m_text(text)
{
}

CancelableProgress::~CancelableProgress()
{
    if (m_window)
        m_window->OnCancel();
}

void CancelableProgress::Begin(int steps)
{
    if (!m_window) {
        m_window = std::make_unique<CGBDialogProgressBar>(m_text);
        m_window->OfferCancel();
    }
    // A range of 0 to 0 would turn the bar into a busy indicator, so a job of 0 steps gets 0 to 1.
    m_window->Progress()->setRange(0, std::max(steps, 1));
    m_window->Progress()->setValue(0);
    m_window->show();
}

void CancelableProgress::Hide()
{
    if (m_window)
        m_window->hide();
}

bool CancelableProgress::Step()
{
    if (!m_window)
        return true;
    // Back first: the window keeps the program's other windows from input while the
    // events let it hear its Cancel button.
    m_window->Resume();
    QCoreApplication::processEvents();
    if (m_window->Cancelled())
        return false;
    QProgressBar* bar = m_window->Progress();
    bar->setValue(std::min(bar->maximum(), bar->value() + 1));
    return true;
}

bool CancelableProgress::Stopped() const
{
    return m_window && m_window->Cancelled();
}
