/*
 * Offers two exclusive radio buttons and reports the choice as one boolean. The constructor
 * preselects the button matching the caller's current value, so OK without a change returns that
 * value.
 */
#include "setup/ui/CGBDialogGradingSystem.h"

#include "setup/ui/SetupButtons.h"

#include <QButtonGroup>
#include <QRadioButton>
#include <QVBoxLayout>

CGBDialogGradingSystem::CGBDialogGradingSystem(bool standardsBased, QWidget* parent)
    : QDialog(parent)
    , m_standards(new QRadioButton(QStringLiteral("Standards Based Grading"), this))
{
    setWindowTitle(QStringLiteral("Grading System"));
    auto* traditional = new QRadioButton(QStringLiteral("Traditional Grading"), this);
    traditional->setObjectName(QStringLiteral("1029"));
    m_standards->setObjectName(QStringLiteral("1030"));
    // A button group is exclusive by default: checking one button clears the other, so
    // StandardsBased can answer from m_standards alone.
    auto* group = new QButtonGroup(this);
    group->addButton(traditional);
    group->addButton(m_standards);
    (standardsBased ? m_standards : traditional)->setChecked(true);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(traditional);
    layout->addWidget(m_standards);
    SetupButtons::Add(*this, *layout, QStringLiteral("OK"), QStringLiteral("Cancel"));
}

bool CGBDialogGradingSystem::StandardsBased() const
{
    return m_standards->isChecked();
}
