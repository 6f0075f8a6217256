/*
 * Lays out two radio buttons and one row for each month, then reads them back in Result. The boxes
 * are kept in m_months in the order of monthNames, so element i of the returned months belongs to
 * name i.
 */
#include "attendance/ui/CGBDialogPrintAttendanceMonths.h"

#include "widgets/DialogButtons.h"

#include <QCheckBox>
#include <QDialogButtonBox>
#include <QGridLayout>
#include <QLabel>
#include <QRadioButton>
#include <QVBoxLayout>

namespace {

constexpr int kFirstMonthBox = 5000;

QLabel* Label(const char* id, const QString& text, QWidget* parent)
{
    auto* label = new QLabel(text, parent);
    label->setObjectName(QLatin1String(id));
    return label;
}

} // namespace

CGBDialogPrintAttendanceMonths::CGBDialogPrintAttendanceMonths(const QStringList& monthNames, QWidget* parent)
    : QDialog(parent)
    , m_numbers(new QRadioButton(QStringLiteral("Print Student Numbers"), this))
{
    setObjectName(QStringLiteral("301"));
    setWindowTitle(QStringLiteral("Print Attendance Month"));
    auto* names = new QRadioButton(QStringLiteral("Print Student Names"), this);
    names->setObjectName(QStringLiteral("1046"));
    // Radio buttons with the same parent exclude each other, so checking one clears the other.
    // That is why m_numbers alone is enough for Result to tell names from numbers.
    names->setChecked(true);
    m_numbers->setObjectName(QStringLiteral("1047"));

    auto* grid = new QGridLayout;
    grid->addWidget(Label("65534", QStringLiteral("Month"), this), 0, 0);
    grid->addWidget(Label("65533", QStringLiteral("Print"), this), 0, 1);
    for (int i = 0; i < monthNames.size(); ++i) {
        // Row 0 holds the two headings, so month i goes on row i + 1: the third month, i = 2, is
        // on row 3 and its box is named "5002".
        grid->addWidget(new QLabel(monthNames[i], this), i + 1, 0);
        auto* box = new QCheckBox(this);
        box->setObjectName(QString::number(kFirstMonthBox + i));
        grid->addWidget(box, i + 1, 1);
        m_months.push_back(box);
    }
    // A class without months leaves the vector empty, and front must not be called on it.
    if (!m_months.empty())
        m_months.front()->setFocus();

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(names);
    layout->addWidget(m_numbers);
    layout->addLayout(grid);
    layout->addWidget(DialogButtons::OkCancel(this));
}

CGBDialogPrintAttendanceMonths::Choice CGBDialogPrintAttendanceMonths::Result() const
{
    Choice choice;
    for (const QCheckBox* box : m_months)
        choice.months.push_back(box->isChecked());
    choice.printNumbers = m_numbers->isChecked();
    return choice;
}
