/*
 * Edits the four GPA thresholds as text, one row for each. The constructor fills the edits from
 * the preset, and Thresholds parses them back in the same order, so an index means the same grade
 * on the way in and out.
 */
#include "shell/CGBDialogSetGPA.h"

#include "model/FormatHelpers.h"

#include <QDialogButtonBox>
#include <QDoubleValidator>
#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>

CGBDialogSetGPA::CGBDialogSetGPA(const GpaScale::Thresholds& preset, QWidget* parent)
    : QDialog(parent)
{
    setWindowTitle(QStringLiteral("Set GPA Scale"));
    auto* rows = new QFormLayout;
    auto* validator = new QDoubleValidator(this);
    // Standard notation refuses an exponent, so 1e2 cannot be typed.
    validator->setNotation(QDoubleValidator::StandardNotation);
    // Index 0 gives the edit named 1169 the label "4.0"; index 3 gives 1172 and "1.0".
    for (std::size_t i = 0; i < m_edits.size(); ++i) {
        auto* edit = new QLineEdit(FormatOneDecimal(preset[i]), this);
        edit->setObjectName(QString::number(kFirstEditId + int(i)));
        edit->setValidator(validator);
        edit->setMaximumWidth(edit->fontMetrics().horizontalAdvance(QStringLiteral("0000000")));
        rows->addRow(QStringLiteral("%1.0").arg(4 - int(i)), edit);
        m_edits[i] = edit;
    }
    // Without a Cancel button, Escape still rejects the dialog.
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok, this);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(new QLabel(QStringLiteral("Enter lowest percent or each GPA:"), this));
    layout->addLayout(rows);
    layout->addWidget(buttons);
}

GpaScale::Thresholds CGBDialogSetGPA::Thresholds() const
{
    GpaScale::Thresholds values{};
    for (std::size_t i = 0; i < m_edits.size(); ++i)
        values[i] = ParseFloatText(m_edits[i]->text());
    return values;
}
