/*
 * Wraps a page in a scroll area and sizes it by its row count. Make is the common start; a caller
 * then uses Fit once the rows are in, while Place builds a whole dialog layout.
 */
#include "widgets/ScrollingRows.h"

#include "widgets/DialogButtons.h"

#include <QDialog>
#include <QDialogButtonBox>
#include <QScrollArea>
#include <QScrollBar>
#include <QVBoxLayout>

QScrollArea* ScrollingRows::Make(QWidget* parent, QWidget* page)
{
    auto* scroll = new QScrollArea(parent);
    scroll->setObjectName(QStringLiteral("rows"));
    scroll->setWidget(page);
    scroll->setWidgetResizable(true);
    scroll->setFrameShape(QFrame::NoFrame);
    scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    return scroll;
}

void ScrollingRows::Fit(QScrollArea& scroll, int rows)
{
    QWidget* page = scroll.widget();
    // Polishing applies the style's fonts first, so the size hint is the one that will be shown.
    page->ensurePolished();
    const QSize whole = page->sizeHint();
    if (rows <= kShownAtOnce) {
        scroll.setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        scroll.setMinimumSize(whole);
        return;
    }
    scroll.setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    // The headings count as one more row: 25 rows in a 520 pixel page give 520 * 13 / 26 = 260.
    const int shownHeight = whole.height() * (kShownAtOnce + 1) / (rows + 1);
    scroll.setMinimumSize(whole.width() + scroll.verticalScrollBar()->sizeHint().width(), shownHeight);
}

void ScrollingRows::Place(QDialog* dialog, QWidget* page)
{
    QScrollArea* scroll = Make(dialog, page);
    scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    auto* layout = new QVBoxLayout(dialog);
    layout->addWidget(scroll, 1);
    layout->addWidget(DialogButtons::OkCancel(dialog));
}
