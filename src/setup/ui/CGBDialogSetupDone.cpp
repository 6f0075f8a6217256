/*
 * Builds the closing page. Its check box counts however the page is left, because SetupDonePage
 * ignores the dialog's result and reads DontShowAgain after the run.
 */
#include "setup/ui/CGBDialogSetupDone.h"

#include "setup/ui/SetupButtons.h"

#include <QCheckBox>
#include <QLabel>
#include <QVBoxLayout>

CGBDialogSetupDone::CGBDialogSetupDone(QWidget* parent)
    : QDialog(parent)
    , m_dontShow(new QCheckBox(QStringLiteral("Don't show this message again."), this))
{
    setWindowTitle(QStringLiteral("Setup Complete"));
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(new QLabel(QStringLiteral("Your class has been set up."), this));
    // The object name is the box's number as text, as on the other pages.
    m_dontShow->setObjectName(QStringLiteral("1116"));
    layout->addWidget(m_dontShow);
    SetupButtons::Add(*this, *layout, QStringLiteral("Finish"), QString());
}

bool CGBDialogSetupDone::DontShowAgain() const
{
    return m_dontShow->isChecked();
}
