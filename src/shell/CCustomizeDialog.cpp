/*
 * Edits a toolbar live through two lists, one of the buttons on offer and one of those shown. Each
 * list item carries its command id, with 0 for a separator, and that id is what the handlers work
 * from. Adding, removing and moving change the lists first, then ApplyShown sends the whole shown
 * order to the toolbar. Reset and a new icon size go the other way: the toolbar changes first and
 * Fill rebuilds both lists from it. There is nothing to confirm or cancel, so the dialog has only
 * a Close button.
 */
#include "shell/CCustomizeDialog.h"

#include <QComboBox>
#include <QDialogButtonBox>
#include <QGridLayout>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

#include <algorithm>

namespace {

const QString kSeparatorText = QStringLiteral("Separator");

QComboBox* MakeCombo(QWidget* parent, const QString& name, const std::vector<std::pair<QString, int>>& items, int current)
{
    auto* combo = new QComboBox(parent);
    combo->setObjectName(name);
    for (const auto& [text, option] : items)
        combo->addItem(text, option);
    // findData gives -1 for a value not among the items, which leaves the combo with nothing
    // selected.
    combo->setCurrentIndex(combo->findData(current));
    return combo;
}

QListWidget* MakeList(QWidget* parent, const QString& name)
{
    auto* list = new QListWidget(parent);
    list->setObjectName(name);
    // Holds because MakeItem gives every item, separators included, the same height; items of
    // differing heights would be laid out wrongly.
    list->setUniformItemSizes(true);
    list->setMinimumWidth(220);
    return list;
}

int CommandOf(const QListWidgetItem* item)
{
    return item->data(Qt::UserRole).toInt();
}

} // namespace

// Without a parent the dialog attaches to the toolbar's own window. The toolbar is kept by
// reference and must outlive the dialog.
CCustomizeDialog::CCustomizeDialog(CToolBarEx& toolBar, QWidget* parent)
    : QDialog(parent ? parent : toolBar.window())
    , m_toolBar(toolBar)
    , m_available(MakeList(this, QStringLiteral("201")))
    , m_shownList(MakeList(this, QStringLiteral("203")))
    , m_textOptions(MakeCombo(this, QStringLiteral("116"),
          {{QStringLiteral("Show Text Labels"), CToolBarEx::TextUnderIcons},
              {QStringLiteral("Selective Text on Right"), CToolBarEx::SelectiveTextOnRight},
              {QStringLiteral("No Text Labels"), CToolBarEx::NoText}},
          toolBar.GetTextOption()))
    , m_iconOptions(MakeCombo(this, QStringLiteral("115"),
          {{QStringLiteral("Small Icons"), CToolBarEx::SmallIcons}, {QStringLiteral("Large Icons"), CToolBarEx::LargeIcons}},
          toolBar.GetIconOption()))
{
    setWindowTitle(QStringLiteral("Customize Toolbar"));
    const auto button = [this](const QString& text, auto slot) {
        auto* push = new QPushButton(text, this);
        connect(push, &QPushButton::clicked, this, slot);
        return push;
    };
    auto* commands = new QVBoxLayout;
    commands->addWidget(button(QStringLiteral("&Add ->"), [this] { AddSelected(); }));
    commands->addWidget(button(QStringLiteral("<- &Remove"), [this] { RemoveSelected(); }));
    commands->addWidget(button(QStringLiteral("Move &Up"), [this] { MoveSelected(-1); }));
    commands->addWidget(button(QStringLiteral("Move &Down"), [this] { MoveSelected(1); }));
    commands->addWidget(button(QStringLiteral("R&eset"), [this] { Reset(); }));
    commands->addStretch();
    auto* close = new QDialogButtonBox(QDialogButtonBox::Close, this);
    connect(close, &QDialogButtonBox::rejected, this, &QDialog::reject);
    commands->addWidget(close);

    auto* textLabel = new QLabel(QStringLiteral("Te&xt options:"), this);
    textLabel->setBuddy(m_textOptions);
    auto* iconLabel = new QLabel(QStringLiteral("Ico&n options:"), this);
    iconLabel->setBuddy(m_iconOptions);

    auto* availableLabel = new QLabel(QStringLiteral("A&vailable toolbar buttons:"), this);
    availableLabel->setBuddy(m_available);
    auto* shownLabel = new QLabel(QStringLiteral("Current toolbar &buttons:"), this);
    shownLabel->setBuddy(m_shownList);

    auto* grid = new QGridLayout(this);
    grid->addWidget(availableLabel, 0, 0);
    grid->addWidget(shownLabel, 0, 1);
    grid->addWidget(m_available, 1, 0);
    grid->addWidget(m_shownList, 1, 1);
    grid->addLayout(commands, 1, 2);
    grid->addWidget(textLabel, 2, 0);
    grid->addWidget(m_textOptions, 2, 1);
    grid->addWidget(iconLabel, 3, 0);
    grid->addWidget(m_iconOptions, 3, 1);

    // activated fires only when the user picks an entry, so Reset can set the combos without
    // writing the options back to the toolbar.
    connect(m_textOptions, &QComboBox::activated, this, [this](int index) {
        m_toolBar.SetTextOption(CToolBarEx::TextOption(m_textOptions->itemData(index).toInt()));
    });
    connect(m_iconOptions, &QComboBox::activated, this, [this](int index) {
        m_toolBar.SetIconOption(CToolBarEx::IconOption(m_iconOptions->itemData(index).toInt()));
        // Icon size determines both the lists' icons and their item heights, so the items have to
        // be made again.
        Fill();
    });
    Fill();
}

int CCustomizeDialog::ItemHeight() const
{
    return m_toolBar.IconSize() + 6;
}

// The item belongs to no list yet; the caller must insert it into one, which then owns and deletes
// it.
QListWidgetItem* CCustomizeDialog::MakeItem(int command) const
{
    auto* item = new QListWidgetItem;
    item->setData(Qt::UserRole, command);
    item->setSizeHint(QSize(0, ItemHeight()));
    if (command == 0) {
        item->setText(kSeparatorText);
        return item;
    }
    item->setText(m_toolBar.ButtonText(command));
    item->setIcon(m_toolBar.ButtonIcon(command));
    return item;
}

// Reads the toolbar and never writes to it. Clearing deletes the old items, so item pointers and
// the selection don't survive a call.
void CCustomizeDialog::Fill()
{
    const int size = m_toolBar.IconSize();
    m_available->clear();
    m_shownList->clear();
    m_available->setIconSize(QSize(size, size));
    m_shownList->setIconSize(QSize(size, size));
    // The separator is offered first whatever the toolbar shows, as it may be used more than once.
    m_available->addItem(MakeItem(0));
    const std::vector<int>& shown = m_toolBar.Shown();
    for (const CToolBarEx::Button& button : m_toolBar.Buttons()) {
        // A command appears in one list or the other, not both; the toolbar's own separators are
        // skipped because the entry above stands for them.
        if (button.command != 0 && std::find(shown.begin(), shown.end(), button.command) == shown.end())
            m_available->addItem(MakeItem(button.command));
    }
    for (int command : shown)
        m_shownList->addItem(MakeItem(command));
}

// Sends the complete list rather than a single change, so the toolbar's order matches the rows
// from top to bottom.
void CCustomizeDialog::ApplyShown()
{
    std::vector<int> commands;
    for (int row = 0; row < m_shownList->count(); ++row)
        commands.push_back(CommandOf(m_shownList->item(row)));
    m_toolBar.SetShown(std::move(commands));
}

void CCustomizeDialog::AddSelected()
{
    QListWidgetItem* item = m_available->currentItem();
    if (!item)
        return;
    const int command = CommandOf(item);
    // Inserts before the selected row, or at the end when none is selected: with row 2 selected
    // the new item becomes row 2 and the old one row 3.
    const int at = m_shownList->currentRow() < 0 ? m_shownList->count() : m_shownList->currentRow();
    m_shownList->insertItem(at, MakeItem(command));
    m_shownList->setCurrentRow(at);
    // The separator stays on offer. takeItem gives up ownership of the item, hence the delete; the
    // id was read earlier, while the item still existed.
    if (command != 0)
        delete m_available->takeItem(m_available->row(item));
    ApplyShown();
}

void CCustomizeDialog::RemoveSelected()
{
    const int row = m_shownList->currentRow();
    if (row < 0)
        return;
    const int command = CommandOf(m_shownList->item(row));
    delete m_shownList->takeItem(row);
    // A removed separator just disappears. Other commands go to the end of the available list and
    // return to toolbar order at the next Fill.
    if (command != 0)
        m_available->addItem(MakeItem(command));
    ApplyShown();
}

void CCustomizeDialog::MoveSelected(int step)
{
    const int row = m_shownList->currentRow();
    const int to = row + step;
    // The row needs its own test: with nothing selected, -1 + 1 gives 0, which would pass as a
    // target. With 4 items, moving row 3 down gives 4 and is refused.
    if (row < 0 || to < 0 || to >= m_shownList->count())
        return;
    // The item is taken out before the insertion, so the target counts in the shortened list:
    // moving A down in A, B, C leaves B, C, and inserting at 1 gives B, A, C.
    m_shownList->insertItem(to, m_shownList->takeItem(row));
    m_shownList->setCurrentRow(to);
    ApplyShown();
}

void CCustomizeDialog::Reset()
{
    // Must come first, since the combos and lists are then read back from the toolbar.
    m_toolBar.Reset();
    m_textOptions->setCurrentIndex(m_textOptions->findData(m_toolBar.GetTextOption()));
    m_iconOptions->setCurrentIndex(m_iconOptions->findData(m_toolBar.GetIconOption()));
    Fill();
}
