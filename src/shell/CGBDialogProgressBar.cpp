/*
 * Shows a job's progress in a modeless window that paints itself directly. The job sets a step,
 * usually from StepFor, and calls StepIt as it advances. A filter on the whole application hides
 * the window when a modal one appears, and Resume undoes that. After OfferCancel, a cancel only
 * raises a flag that the job has to poll through Cancelled.
 */
#include "shell/CGBDialogProgressBar.h"

#include <QApplication>
#include <QEvent>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QVBoxLayout>

#include <algorithm>

CGBDialogProgressBar::CGBDialogProgressBar(const QString& text, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::FramelessWindowHint)
    , m_text(new QLineEdit(text, this))
    , m_progress(new QProgressBar(this))
{
    setObjectName(QStringLiteral("358"));
    setModal(false);
    m_text->setObjectName(QStringLiteral("1028"));
    m_text->setReadOnly(true);
    m_text->setFrame(false);
    m_text->setAlignment(Qt::AlignCenter);
    m_progress->setObjectName(QStringLiteral("1214"));
    m_progress->setRange(0, 100);
    m_progress->setValue(0);
    m_progress->setTextVisible(false);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(m_text);
    layout->addWidget(m_progress);
    setStyleSheet(QStringLiteral("CGBDialogProgressBar { border: 1px solid palette(dark); }"));
    resize(282, 146);
    // Installed on the application, the filter sees the Show events of other windows too, which a
    // filter on this dialog alone would miss.
    qApp->installEventFilter(this);
    show();
    // Paints now, since a busy job may not return to the event loop for some time.
    repaint();
}

int CGBDialogProgressBar::StepFor(int count)
{
    // Integer division rounds down: 30 students give a step of 3, so thirty steps end at 90. The
    // test for zero avoids a division by zero.
    return count > 0 ? 100 / count : 0;
}

QString CGBDialogProgressBar::Text() const
{
    return m_text->text();
}

void CGBDialogProgressBar::StepIt()
{
    // QProgressBar ignores a value outside its range, so the cap matters: at 95 with a step of 10,
    // an uncapped 105 would leave the bar at 95 instead of filling it.
    m_progress->setValue(std::min(m_progress->maximum(), m_progress->value() + m_step));
    m_progress->repaint();
}

void CGBDialogProgressBar::OnCancel()
{
    close();
}

void CGBDialogProgressBar::Resume()
{
    if (!m_steppedAside)
        return;
    m_steppedAside = false;
    show();
    repaint();
}

bool CGBDialogProgressBar::eventFilter(QObject* watched, QEvent* event)
{
    // Another modal window coming up means the job waits for the teacher (or has ended and
    // shows its results): a window of a job at work would only stand in front of it.
    if (event->type() == QEvent::Show && watched != this && watched->isWidgetType()) {
        const auto* widget = static_cast<const QWidget*>(watched);
        // Requiring this window to be visible keeps one that is already closed from being marked,
        // as Resume would then bring it back.
        if (widget->isWindow() && widget->isModal() && isVisible()) {
            hide();
            m_steppedAside = true;
        }
    }
    return QDialog::eventFilter(watched, event);
}

void CGBDialogProgressBar::OfferCancel()
{
    if (m_cancel)
        return;
    m_cancel = new QPushButton(QStringLiteral("Cancel"), this);
    m_cancel->setObjectName(QStringLiteral("2"));
    layout()->addWidget(m_cancel);
    layout()->setAlignment(m_cancel, Qt::AlignHCenter);
    connect(m_cancel, &QPushButton::clicked, this, &CGBDialogProgressBar::reject);
    // Qt applies a changed modality only when a window is next shown, hence the hide and show
    // around it.
    hide();
    setWindowModality(Qt::ApplicationModal);
    show();
    repaint();
}

void CGBDialogProgressBar::reject()
{
    if (!m_cancel) {
        QDialog::reject();
        return;
    }
    // The window stays up here; disabling the button shows that the request was taken while the
    // job finds its own point to stop.
    m_cancelled = true;
    m_cancel->setEnabled(false);
}
