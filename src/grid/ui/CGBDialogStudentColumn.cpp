/*
 * Builds a small form of two spin boxes from the settings it is given and hands the numbers back
 * through Result; the caller's own settings are not touched.
 */
#include "grid/ui/CGBDialogStudentColumn.h"

#include "widgets/DialogButtons.h"

#include <QDialogButtonBox>
#include <QFormLayout>
#include <QLabel>
#include <QSpinBox>
#include <QVBoxLayout>

namespace {

QSpinBox* MakeField(const char* id, int minimum, int maximum, int value, QWidget* parent)
{
    auto* field = new QSpinBox(parent);
    field->setObjectName(QLatin1String(id));
    // The range has to come before the value: a new spin box ends at 99, so a width of 250 set
    // first would be cut to 99.
    field->setRange(minimum, maximum);
    field->setValue(value);
    return field;
}

} // namespace

CGBDialogStudentColumn::CGBDialogStudentColumn(const Settings& settings, QWidget* parent)
    : QDialog(parent)
    , m_charLimit(MakeField("1048", 3, 35, settings.charLimit, this))
    , m_columnWidth(MakeField("1051", 10, 300, settings.columnWidth, this))
{
    setObjectName(QStringLiteral("4158"));
    setWindowTitle(QStringLiteral("Change Student Column..."));
    auto* form = new QFormLayout;
    form->addRow(QStringLiteral("Character Limit"), m_charLimit);
    form->addRow(QStringLiteral("Column Width"), m_columnWidth);
    auto* buttons = DialogButtons::OkCancel(this);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(form);
    layout->addWidget(new QLabel(
        QStringLiteral("Width can also be changed by dragging on the column's right border."), this));
    layout->addWidget(buttons);
}

CGBDialogStudentColumn::Settings CGBDialogStudentColumn::Result() const
{
    // Reads the fields as they stand, so the caller must check for itself whether the dialog was
    // accepted.
    return {m_charLimit->value(), m_columnWidth->value()};
}
