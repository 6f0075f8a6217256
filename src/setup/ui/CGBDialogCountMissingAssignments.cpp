/*
 * Shows the caller's explanation above one check box that starts from the caller's current
 * setting. The dialog never writes the setting back; the caller reads CountAsZero after OK.
 */
#include "setup/ui/CGBDialogCountMissingAssignments.h"

#include "setup/ui/SetupButtons.h"

#include <QCheckBox>
#include <QLabel>
#include <QVBoxLayout>

CGBDialogCountMissingAssignments::CGBDialogCountMissingAssignments(const QString& text, bool countAsZero, QWidget* parent)
    : QDialog(parent)
    , m_countAsZero(new QCheckBox(QStringLiteral("Count Missing Assignments as Zero"), this))
{
    setWindowTitle(QStringLiteral("Count Missing Assignments"));
    auto* layout = new QVBoxLayout(this);
    auto* label = new QLabel(text, this);
    label->setObjectName(QStringLiteral("1145"));
    label->setWordWrap(true);
    // A wrapping label can shrink to a narrow column, so it gets a floor of 50 average characters:
    // 350 pixels at 7 per character.
    label->setMinimumWidth(label->fontMetrics().averageCharWidth() * 50);
    layout->addWidget(label);
    m_countAsZero->setObjectName(QStringLiteral("1119"));
    m_countAsZero->setChecked(countAsZero);
    layout->addWidget(m_countAsZero);
    SetupButtons::Add(*this, *layout, QStringLiteral("OK"), QStringLiteral("Cancel"));
}

bool CGBDialogCountMissingAssignments::CountAsZero() const
{
    return m_countAsZero->isChecked();
}
