/*
 * Fills a dialog with a frameless scroll area, which takes ownership of the page, above OK and
 * Cancel; the stretch of 1 gives spare height to the page.
 */
#include "document/ui/ScrollingRows.h"

#include "attendance/ui/DialogButtons.h"

#include <QDialog>
#include <QDialogButtonBox>
#include <QScrollArea>
#include <QVBoxLayout>

void ScrollingRows::Place(QDialog* dialog, QWidget* page)
{
    auto* scroll = new QScrollArea(dialog);
    scroll->setWidgetResizable(true);
    scroll->setWidget(page);
    scroll->setFrameShape(QFrame::NoFrame);
    auto* layout = new QVBoxLayout(dialog);
    layout->addWidget(scroll, 1);
    layout->addWidget(DialogButtons::OkCancel(dialog));
}
