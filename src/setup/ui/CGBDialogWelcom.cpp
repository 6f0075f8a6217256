/*
 * Offers opening a class or creating one, and leaves the choice in the dialog's result. The
 * offerSample flag both adds the suggestion text and changes the label of the first button.
 */
#include "setup/ui/CGBDialogWelcom.h"

#include "setup/ui/SetupButtons.h"

#include <QLabel>
#include <QVBoxLayout>

CGBDialogWelcom::CGBDialogWelcom(bool offerSample, QWidget* parent)
    : QDialog(parent)
{
    setWindowTitle(QStringLiteral("Welcome"));
    auto* layout = new QVBoxLayout(this);
    if (offerSample) {
        auto* suggestion = new QLabel(QStringLiteral(
            "We suggest taking a look at the Sample Classes before creating your own class. When you create your "
            "own classes, you'll be able to include the subjects you teach and assigment categories appropriate "
            "to them."), this);
        suggestion->setObjectName(QStringLiteral("suggestion"));
        suggestion->setWordWrap(true);
        suggestion->setMinimumWidth(suggestion->fontMetrics().averageCharWidth() * 50);
        layout->addWidget(suggestion);
    }
    // Creating sits on the cancel button, so WelcomePage reads a rejected dialog as the choice to
    // create a class, not as giving up.
    SetupButtons::Add(*this, *layout, offerSample ? QStringLiteral("Open Sample Class") : QStringLiteral("Open Existing Class"),
        QStringLiteral("Create New Class"));
}
