/*
 * Builds the Add Subject dialog and hands back what was typed. OK closes it only when the number
 * of categories is within range; the count stays text, which SubjectAdder::Add checks again and
 * converts.
 */
#include "setup/ui/CGBAddAubject.h"

#include "platform/AppState.h"
#include "setup/SetupChecks.h"
#include "setup/SetupMessages.h"
#include "setup/ui/SetupButtons.h"

#include <QCheckBox>
#include <QFormLayout>
#include <QLineEdit>
#include <QVBoxLayout>

CGBAddAubject::CGBAddAubject(QWidget* parent)
    : QDialog(parent)
    , m_name(SetupButtons::Edit(*this, 1116))
    , m_weighted(new QCheckBox(QStringLiteral("Weighted Categories"), this))
    , m_categories(SetupButtons::Edit(*this, 1016))
{
    setWindowTitle(QStringLiteral("Add Subject"));
    m_weighted->setObjectName(QStringLiteral("1115"));
    // 0 is below the lowest count allowed, so OK on an untouched box brings the message.
    m_categories->setText(QStringLiteral("0"));
    m_name->setMinimumWidth(m_name->fontMetrics().averageCharWidth() * 24);
    // Created without a parent; addLayout below hands it to the dialog's own layout.
    auto* fields = new QFormLayout;
    fields->addRow(QStringLiteral("Subject Name"), m_name);
    fields->addRow(QStringLiteral("Number of Categories"), m_categories);
    fields->addRow(QString(), m_weighted);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(fields);
    SetupButtons::Add(*this, *layout, QStringLiteral("OK"), QStringLiteral("Cancel"));
}

AddSubjectForm CGBAddAubject::Form() const
{
    return {m_name->text(), m_categories->text(), m_weighted->isChecked()};
}

void CGBAddAubject::accept()
{
    if (const QString why = SetupChecks::Integer(m_categories->text(), 1, SetupChecks::kMaxCategories); !why.isEmpty()) {
        SetupMessages::Tell(AppState::Global().prompt, why);
        // Returning without QDialog::accept keeps the dialog open with its entries intact.
        return;
    }
    QDialog::accept();
}
