/*
 * Builds a page with an enlarged heading and a check box, whose state the caller reads through
 * DontShowAgain after the dialog has run.
 */
#include "setup/ui/CGBDialog1stWelcom.h"

#include "setup/ui/SetupButtons.h"

#include <QCheckBox>
#include <QLabel>
#include <QVBoxLayout>

CGBDialog1stWelcom::CGBDialog1stWelcom(QWidget* parent)
    : QDialog(parent)
    , m_dontShow(new QCheckBox(QStringLiteral("Don't show this dialog again."), this))
{
    auto* layout = new QVBoxLayout(this);
    auto* welcome = new QLabel(QStringLiteral("Welcome!"), this);
    QFont large = welcome->font();
    // Scales the label's own font, so the heading follows the user's font size: 10 points become
    // 15.
    large.setPointSizeF(large.pointSizeF() * 1.5);
    large.setBold(true);
    welcome->setFont(large);
    layout->addWidget(welcome);
    m_dontShow->setObjectName(QStringLiteral("1119"));
    layout->addWidget(m_dontShow);
    SetupButtons::Add(*this, *layout, QStringLiteral("Next"), QStringLiteral("Cancel"));
}

bool CGBDialog1stWelcom::DontShowAgain() const
{
    return m_dontShow->isChecked();
}
