/*
 * Builds a dialog from a list of column descriptions: one heading row, then one row of controls
 * per entry, each control kept in m_cells by row and column. Derived pages fill and read the cells
 * through the text and check accessors, which look at the control's real type, so a call that
 * doesn't fit the control does nothing or gives an empty result. OK goes through accept(), which
 * asks the virtual Check() first.
 */
#include "setup/ui/SetupRowsDialog.h"

#include "platform/AppState.h"
#include "setup/SetupMessages.h"
#include "setup/ui/SetupButtons.h"
#include "widgets/ScrollingRows.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QScrollArea>
#include <QStyle>
#include <QVBoxLayout>


namespace {

// The control in row r, column c is named 5000 + r * columns + c: with three columns, row 2,
// column 1 gives 5007.
constexpr int kFirstControlId = 5000;

} // namespace

SetupRowsDialog::Buttons SetupRowsDialog::OkCancel()
{
    return {QStringLiteral("OK"), QStringLiteral("Cancel")};
}

SetupRowsDialog::Buttons SetupRowsDialog::NextBack()
{
    return {QStringLiteral("NEXT >>"), QStringLiteral("<< BACK")};
}

// The columns must be stored before any row is added, since AddRow takes kinds, widths and limits
// from m_columns. Neither an empty intro nor zero rows is an error: the label is left out, or only
// the headings show.
SetupRowsDialog::SetupRowsDialog(const QString& title, const QString& intro, std::vector<Column> columns, int rows,
    const Buttons& buttons, QWidget* parent)
    : QDialog(parent)
    , m_columns(std::move(columns))
{
    setWindowTitle(title);
    auto* layout = new QVBoxLayout(this);
    if (!intro.isEmpty()) {
        auto* label = new QLabel(intro, this);
        label->setWordWrap(true);
        layout->addWidget(label);
    }
    auto* body = new QWidget;
    auto* grid = new QGridLayout(body);
    for (std::size_t c = 0; c < m_columns.size(); ++c) {
        auto* heading = new QLabel(m_columns[c].heading, body);
        heading->setAlignment(Qt::AlignHCenter | Qt::AlignBottom);
        grid->addWidget(heading, 0, int(c));
    }
    for (int row = 0; row < rows; ++row)
        AddRow(grid, row);
    // Grid row 0 holds the headings and rows 1 to `rows` the controls, so with 4 rows the stretch
    // goes to the empty row 5 and keeps the others packed at the top.
    grid->setRowStretch(rows + 1, 1);
    QScrollArea* scroll = ScrollingRows::Make(this, body);
    ScrollingRows::Fit(*scroll, rows);
    layout->addWidget(scroll, 1);

    SetupButtons::Add(*this, *layout, buttons.ok, buttons.cancel);
    FocusFirstEdit();
}

// Looks in the first row only, passing over labels and check boxes; without an edit there, the
// focus is left to Qt.
void SetupRowsDialog::FocusFirstEdit()
{
    if (m_cells.empty())
        return;
    for (QWidget* cell : m_cells.front()) {
        if (qobject_cast<QLineEdit*>(cell)) {
            cell->setFocus();
            return;
        }
    }
}

void SetupRowsDialog::AddRow(QGridLayout* grid, int row)
{
    // The grid was created on the body widget, so its parent is the widget that must own the
    // cells.
    QWidget* body = grid->parentWidget();
    const int charWidth = body->fontMetrics().horizontalAdvance(QLatin1Char('0'));
    std::vector<QWidget*> cells;
    for (std::size_t c = 0; c < m_columns.size(); ++c) {
        const Column& column = m_columns[c];
        QWidget* cell = nullptr;
        if (column.kind == Kind::Label) {
            cell = new QLabel(body);
        } else if (column.kind == Kind::Check) {
            cell = new QCheckBox(body);
            // Placed here because it needs centring; the common placement further down skips check
            // boxes so that they aren't added twice.
            grid->addWidget(cell, row + 1, int(c), Qt::AlignHCenter);
        } else {
            auto* edit = new QLineEdit(body);
            if (column.maxLength > 0)
                edit->setMaxLength(column.maxLength);
            // Room for the digits, both frame edges and 8 pixels to spare: 6 characters of 7
            // pixels with a frame of 1 give 42 + 2 + 8 = 52.
            edit->setMinimumWidth(charWidth * column.chars + 2 * edit->style()->pixelMetric(QStyle::PM_DefaultFrameWidth) + 8);
            cell = edit;
        }
        cell->setObjectName(QString::number(kFirstControlId + row * int(m_columns.size()) + int(c)));
        if (column.kind != Kind::Check)
            grid->addWidget(cell, row + 1, int(c));
        cells.push_back(cell);
    }
    m_cells.push_back(cells);
}

QString SetupRowsDialog::Text(int row, int column) const
{
    // at() throws std::out_of_range for a row or column that doesn't exist, here and in the other
    // accessors.
    QWidget* cell = m_cells.at(std::size_t(row)).at(std::size_t(column));
    if (auto* edit = qobject_cast<QLineEdit*>(cell))
        return edit->text();
    auto* label = qobject_cast<QLabel*>(cell);
    return label ? label->text() : QString();
}

void SetupRowsDialog::SetText(int row, int column, const QString& text)
{
    QWidget* cell = m_cells.at(std::size_t(row)).at(std::size_t(column));
    if (auto* edit = qobject_cast<QLineEdit*>(cell))
        edit->setText(text);
    else if (auto* label = qobject_cast<QLabel*>(cell))
        label->setText(text);
}

bool SetupRowsDialog::Checked(int row, int column) const
{
    auto* box = qobject_cast<QCheckBox*>(m_cells.at(std::size_t(row)).at(std::size_t(column)));
    return box && box->isChecked();
}

void SetupRowsDialog::SetChecked(int row, int column, bool checked)
{
    if (auto* box = qobject_cast<QCheckBox*>(m_cells.at(std::size_t(row)).at(std::size_t(column))))
        box->setChecked(checked);
}

void SetupRowsDialog::accept()
{
    // Returning without calling the base accept() keeps the dialog open with its entries intact.
    if (const QString why = Check(); !why.isEmpty()) {
        SetupMessages::Tell(AppState::Global().prompt, why);
        return;
    }
    QDialog::accept();
}
