/*
 * Builds a scrolling grid with a name and a check box per row, above OK, Cancel and an optional
 * toggle button. The check boxes are kept in row order, so the result of Selected lines up with
 * the names passed in. The toggle sets every row from one remembered flag, not from the rows'
 * present states.
 */
#include "widgets/CheckListDialog.h"

#include "widgets/DialogButtons.h"
#include "widgets/LongText.h"

#include <QCheckBox>
#include <QDialogButtonBox>
#include <QGridLayout>
#include <QLabel>
#include <QPushButton>
#include <QScrollArea>
#include <QVBoxLayout>

namespace {

constexpr int kFirstCheckId = 5000;
constexpr int kRowHeight = 24;
constexpr int kVisibleRows = 14;

} // namespace

CheckListDialog::CheckListDialog(const Texts& texts, const QStringList& names, const std::vector<bool>& checked,
    QWidget* parent)
    : QDialog(parent)
    , m_texts(texts)
{
    setWindowTitle(texts.title);
    auto* layout = new QVBoxLayout(this);
    if (!texts.prompt.isEmpty())
        layout->addWidget(new QLabel(texts.prompt, this));

    auto* rows = new QWidget;
    auto* grid = new QGridLayout(rows);
    grid->setVerticalSpacing(4);
    for (qsizetype i = 0; i < names.size(); ++i) {
        // Names start at grid row 1; row 0 stays free for SetColumnLabels.
        grid->addWidget(LongText::Line(names[i], rows), int(i) + 1, 0);
        auto* check = new QCheckBox;
        check->setObjectName(QString::number(kFirstCheckId + i));
        // Rows beyond the end of the given checks start checked.
        check->setChecked(std::size_t(i) < checked.size() ? checked[std::size_t(i)] : true);
        grid->addWidget(check, int(i) + 1, 1, Qt::AlignHCenter);
        m_checks.push_back(check);
    }
    // The empty row after the last name takes the spare height, keeping short lists packed at the
    // top.
    grid->setRowStretch(int(names.size()) + 1, 1);
    auto* scroll = new QScrollArea(this);
    scroll->setWidget(rows);
    scroll->setWidgetResizable(true);
    // Three names give 3 * 24 + 48 = 120 pixels; twenty are capped at 14 rows, 384 pixels, and
    // scroll.
    scroll->setMinimumHeight(std::min<int>(int(names.size()), kVisibleRows) * kRowHeight + 2 * kRowHeight);
    layout->addWidget(scroll, 1);

    auto* buttons = DialogButtons::OkCancel(this);
    if (!texts.allSetButton.isEmpty()) {
        m_toggle = new QPushButton(texts.allSetButton, this);
        m_toggle->setObjectName(QString::number(texts.buttonId));
        connect(m_toggle, &QPushButton::clicked, this, &CheckListDialog::Toggle);
        buttons->addButton(m_toggle, QDialogButtonBox::ActionRole);
    }
    layout->addWidget(buttons);
}

void CheckListDialog::SetColumnLabels(const QString& name, const QString& check)
{
    auto* grid = static_cast<QGridLayout*>(findChild<QScrollArea*>()->widget()->layout());
    grid->addWidget(new QLabel(name), 0, 0);
    grid->addWidget(new QLabel(check), 0, 1);
}

std::vector<bool> CheckListDialog::Selected() const
{
    std::vector<bool> selected;
    for (const QCheckBox* check : m_checks)
        selected.push_back(check->isChecked());
    return selected;
}

void CheckListDialog::Toggle()
{
    // The flag starts true, so the first click clears every row, even if some began unchecked.
    m_checkAll = !m_checkAll;
    for (QCheckBox* check : m_checks)
        check->setChecked(m_checkAll);
    m_toggle->setText(m_checkAll ? m_texts.allSetButton : m_texts.allClearButton);
}
