/*
 * Stacks fixed texts above a scrolling grid of rows, which a derived class fills through the Add
 * methods. FinishRows comes last, since it sizes the list from the rows added so far. On OK,
 * accept reads the number boxes into the list that Numbers returns, while Checks asks the check
 * boxes directly.
 */
#include "grading/ui/GradingRowDialog.h"

#include "grading/ui/IntegerField.h"
#include "widgets/DialogButtons.h"
#include "widgets/ScrollingRows.h"

#include <QCheckBox>
#include <QDialogButtonBox>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QScrollArea>
#include <QVBoxLayout>

namespace {

constexpr int kRowGap = 12;
constexpr int kNumberChars = 6;

} // namespace

GradingRowDialog::GradingRowDialog(const QString& title, QWidget* parent)
    : QDialog(parent)
    , m_texts(new QVBoxLayout)
    , m_rows(nullptr)
{
    setWindowTitle(title);
    auto* rows = new QWidget;
    m_rows = new QGridLayout(rows);
    m_rows->setColumnStretch(0, 1);
    QScrollArea* scroll = ScrollingRows::Make(this, rows);

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(m_texts);
    layout->addWidget(scroll, 1);
    layout->addWidget(DialogButtons::OkCancel(this));
}

void GradingRowDialog::AddText(const QString& text)
{
    auto* label = new QLabel(text, this);
    label->setWordWrap(true);
    m_texts->addWidget(label);
}

void GradingRowDialog::AddTextRow(QWidget* row)
{
    m_texts->addWidget(row);
}

void GradingRowDialog::SetColumnHeads(const QString& name, const QString& value)
{
    m_rows->addWidget(new QLabel(name), 0, 0, Qt::AlignBottom);
    m_rows->addWidget(new QLabel(value), 0, 1, Qt::AlignBottom | Qt::AlignHCenter);
}

QLineEdit* GradingRowDialog::AddNumberRow(const QString& label, const QString& value, bool gap)
{
    // An empty QGridLayout already reports one row, so the first row added lands at 1 and row 0
    // stays free for the column heads.
    const int row = m_rows->rowCount();
    if (gap)
        m_rows->setRowMinimumHeight(row, kRowGap);
    // The gap is a grid row of its own: with rowCount at 3, row 3 becomes the gap and the box goes
    // to row 4.
    const int at = gap ? row + 1 : row;
    auto* edit = new QLineEdit(value);
    edit->setObjectName(QString::number(kRowFirst + int(m_edits.size())));
    edit->setFixedWidth(edit->fontMetrics().horizontalAdvance(QLatin1Char('0')) * kNumberChars + 12);
    auto* name = new QLabel(label);
    name->setBuddy(edit);
    m_rows->addWidget(name, at, 0);
    m_rows->addWidget(edit, at, 1, Qt::AlignHCenter);
    m_edits.push_back(edit);
    return edit;
}

QCheckBox* GradingRowDialog::AddCheckRow(const QString& label, int labelId, int checkId, bool checked)
{
    const int row = m_rows->rowCount();
    auto* name = new QLabel(label);
    name->setObjectName(QString::number(labelId));
    auto* check = new QCheckBox;
    check->setObjectName(QString::number(checkId));
    check->setChecked(checked);
    m_rows->addWidget(name, row, 0);
    m_rows->addWidget(check, row, 1, Qt::AlignHCenter);
    m_checks.push_back(check);
    return check;
}

void GradingRowDialog::FinishRows(bool selectFirst)
{
    const int rows = int(m_edits.size() + m_checks.size());
    // The stretch goes to a new empty row at the end, which takes the spare height and keeps the
    // real rows together at the top.
    m_rows->setRowStretch(m_rows->rowCount(), 1);
    // The lookup goes by the object name "rows", so the scroll area has to keep that name.
    ScrollingRows::Fit(*findChild<QScrollArea*>(QStringLiteral("rows")), rows);
    QWidget* first = !m_edits.empty() ? static_cast<QWidget*>(m_edits.front())
                                      : (!m_checks.empty() ? static_cast<QWidget*>(m_checks.front()) : nullptr);
    if (!first)
        return;
    first->setFocus();
    if (auto* edit = qobject_cast<QLineEdit*>(first); edit && selectFirst)
        edit->selectAll();
}

std::vector<bool> GradingRowDialog::Checks() const
{
    std::vector<bool> checks;
    for (const QCheckBox* check : m_checks)
        checks.push_back(check->isChecked());
    return checks;
}

void GradingRowDialog::accept()
{
    // The values gather in a local list so that m_numbers changes only when every box has passed.
    // Read has already reported a bad box and focused it, so returning just keeps the dialog open.
    std::vector<int> numbers;
    for (QLineEdit* edit : m_edits) {
        const std::optional<int> value = IntegerField::Read(*edit);
        if (!value)
            return;
        numbers.push_back(*value);
    }
    m_numbers = std::move(numbers);
    QDialog::accept();
}
