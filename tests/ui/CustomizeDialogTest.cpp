/*
 * Drives the toolbar's customize dialog through its own methods and widgets and checks that each
 * change reaches the main frame's toolbar at once. The tests that build the dialog make the frame
 * first, because the dialog works on the frame's own toolbar and the frame must outlive it. The
 * last test goes the other way, from the command to the dialog it opens.
 */
#include "ScriptedDialogs.h"
#include "resources/CommandIds.h"
#include "shell/CMainFrame.h"
#include "shell/CMainToolBar.h"
#include "shell/CommandActions.h"
#include "shell/CCustomizeDialog.h"

#include <QComboBox>
#include <QLabel>
#include <QListWidget>
#include <QMenu>

#include <gtest/gtest.h>

namespace {

QStringList Texts(const QListWidget* list)
{
    QStringList texts;
    for (int row = 0; row < list->count(); ++row)
        texts.append(list->item(row)->text());
    return texts;
}

// Gives -1 when no row has the text; with duplicates, the first row wins.
int RowOf(const QListWidget* list, const QString& text)
{
    for (int row = 0; row < list->count(); ++row) {
        if (list->item(row)->text() == text)
            return row;
    }
    return -1;
}

} // namespace

TEST(CustomizeDialog, ListItemsAreAsHighAsTheIconsAndSix)
{
    CMainFrame frame;
    CCustomizeDialog dialog(*frame.MainToolBar());
    // The row height is the icon height plus 6: 24 + 6 = 30 after the switch below, so 22 here
    // leaves 16 for the small icons.
    EXPECT_EQ(dialog.ShownList()->item(0)->sizeHint().height(), 22);
    QComboBox* icons = dialog.IconOptions();
    icons->setCurrentIndex(icons->findData(CToolBarEx::LargeIcons));
    // Qt sends activated only when the user picks an entry, not for setCurrentIndex, so the test
    // sends it itself.
    Q_EMIT icons->activated(icons->currentIndex());
    EXPECT_EQ(frame.MainToolBar()->iconSize(), QSize(24, 24));
    EXPECT_EQ(dialog.ShownList()->item(0)->sizeHint().height(), 30);
    EXPECT_EQ(dialog.AvailableList()->item(0)->sizeHint().height(), 30);
}

TEST(CustomizeDialog, EveryLabelWithAMnemonicHasAControlToGoTo)
{
    // A label without a buddy shows its ampersand as it stands.
    CMainFrame frame;
    CCustomizeDialog dialog(*frame.MainToolBar());
    QStringList withMnemonic;
    for (const QLabel* label : dialog.findChildren<QLabel*>()) {
        // A doubled ampersand is a plain "&" on screen and is taken out first: "A && B" is
        // skipped, "&Icons" is kept.
        if (!QString(label->text()).remove(QStringLiteral("&&")).contains(QLatin1Char('&')))
            continue;
        withMnemonic << label->text();
        EXPECT_NE(label->buddy(), nullptr) << label->text().toStdString();
    }
    // Without this count the loop would also pass if it found no labels at all.
    EXPECT_EQ(withMnemonic.size(), 4);
}

TEST(CustomizeDialog, ButtonsMoveBetweenTheListsAndTheToolbarFollowsAtOnce)
{
    CMainFrame frame;
    CMainToolBar& bar = *frame.MainToolBar();
    CCustomizeDialog dialog(bar);
    EXPECT_EQ(Texts(dialog.AvailableList()), QStringList{"Separator"});

    dialog.ShownList()->setCurrentRow(RowOf(dialog.ShownList(), "Save"));
    dialog.RemoveSelected();
    EXPECT_EQ(std::count(bar.Shown().begin(), bar.Shown().end(), ID_FILE_SAVE), 0);
    EXPECT_EQ(Texts(dialog.AvailableList()), (QStringList{"Separator", "Save"}));

    dialog.ShownList()->setCurrentRow(0);
    // Row 1 is "Save", which was put after "Separator" when it left the toolbar. Adding puts it
    // before the current row 0, so it becomes the first button.
    dialog.AvailableList()->setCurrentRow(1);
    dialog.AddSelected();
    EXPECT_EQ(bar.Shown().front(), ID_FILE_SAVE);
    dialog.MoveSelected(1);
    EXPECT_EQ(bar.Shown()[1], ID_FILE_SAVE);
    // The button just moved is still the current one, at index 1, so the separator goes in before
    // it and takes that index. A separator has the id 0 and stays in the available list however
    // often it is added.
    dialog.AvailableList()->setCurrentRow(0);
    dialog.AddSelected();
    EXPECT_EQ(bar.Shown()[1], 0);
    EXPECT_EQ(Texts(dialog.AvailableList()), QStringList{"Separator"});
}

TEST(CustomizeDialog, ResetBringsBackTheFirstButtonsAndOptions)
{
    CMainFrame frame;
    CMainToolBar& bar = *frame.MainToolBar();
    // A copy, so that it keeps the first order while the toolbar changes.
    const std::vector<int> first = bar.Shown();
    CCustomizeDialog dialog(bar);
    dialog.ShownList()->setCurrentRow(0);
    dialog.RemoveSelected();
    // Both options are set on the toolbar behind the dialog's back, so Reset has to bring the
    // dialog's boxes into line as well as the toolbar.
    bar.SetTextOption(CToolBarEx::NoText);
    bar.SetIconOption(CToolBarEx::LargeIcons);

    dialog.Reset();
    EXPECT_EQ(bar.Shown(), first);
    EXPECT_EQ(bar.GetTextOption(), CToolBarEx::SelectiveTextOnRight);
    EXPECT_EQ(bar.GetIconOption(), CToolBarEx::SmallIcons);
    EXPECT_EQ(dialog.TextOptions()->currentData().toInt(), CToolBarEx::SelectiveTextOnRight);
    EXPECT_EQ(dialog.IconOptions()->currentData().toInt(), CToolBarEx::SmallIcons);
    EXPECT_EQ(dialog.ShownList()->item(0)->sizeHint().height(), 22);
}

TEST(CustomizeDialog, TheToolbarMenusCustomizeItemOpensIt)
{
    CMainFrame frame;
    ScriptedDialogs dialogs;
    CCustomizeDialog* shown = nullptr;
    dialogs.Answer([&shown](QDialog* dialog) {
        // The cast gives null for a dialog of another class, so the check below also proves the
        // type. Afterwards the pointer is only compared, never followed.
        shown = qobject_cast<CCustomizeDialog*>(dialog);
        dialog->reject();
    });
    delete frame.ToolBarMenu(frame.GradebookToolBar());
    EXPECT_TRUE(frame.Actions().Run(ID_TOOLBAR_CUSTOMIZE));
    ASSERT_NE(shown, nullptr);
    EXPECT_EQ(dialogs.Shown().size(), 1);
}
