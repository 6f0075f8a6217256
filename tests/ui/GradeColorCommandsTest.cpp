/*
 * Drives the command that colours letters of the grade scale, first through its button on the
 * context bar and then through the command itself. One dialog picks subjects, then letters are
 * asked about one by one, and a yes opens the colour picker; the scripted answers are queued in
 * that order before the command runs. The tests read the resulting colours from the subjects'
 * scales and the command's state from the router.
 */
#include "GridWindow.h"
#include "ScriptedDialogs.h"
#include "document/CGDoc.h"
#include "grid/ui/ContextBarButtons.h"
#include "model/CGBGradeConverter.h"
#include "model/CGBSubject.h"
#include "resources/CommandIds.h"
#include "shell/CommandRouter.h"
#include "support/ClassBuilder.h"

#include <QCheckBox>
#include <QColorDialog>
#include <QLabel>
#include <QPushButton>

#include <gtest/gtest.h>

namespace {

std::unique_ptr<CGDoc> TwoSubjects()
{
    auto doc = ClassBuilder().Students(2).Categories(1).Build();
    auto art = std::make_unique<CGBSubject>();
    art->m_name = QStringLiteral("Art");
    // Art is built by hand, so it gets its letter scale here; the colour test reads entries 11 and
    // 12 in both subjects.
    art->m_gradeScale = DefaultLetterScale();
    doc->m_subjects.push_back(std::move(art));
    return doc;
}

// The bar's "Color Grades": both subjects chosen, then from the bottom of the first scale
// "F?" is answered YES with red, every other letter NO. The class has a change to save.
TEST(GradeColorCommands, ColoursALetterInEveryChosenSubject)
{
    GridWindow window(TwoSubjects());
    ScriptedDialogs dialogs;
    dialogs.Answer([](QDialog* dialog) {
        EXPECT_EQ(dialog->findChildren<QCheckBox*>().size(), 2);
        EXPECT_EQ(dialog->findChild<QPushButton*>(QStringLiteral("1168"))->text(), QStringLiteral("Uncheck All"));
        dialog->accept();
    });
    dialogs.Answer([](QDialog* dialog) {
        EXPECT_EQ(dialog->findChild<QLabel*>(QStringLiteral("1165"))->text(), QStringLiteral("F?"));
        dialog->accept();
    });
    dialogs.Answer([](QDialog* dialog) {
        auto* colours = qobject_cast<QColorDialog*>(dialog);
        ASSERT_NE(colours, nullptr);
        colours->setCurrentColor(Qt::red);
        colours->accept();
    });
    // F, entry 12, was the first question, so twelve letters are left to refuse, entries 11 down
    // to 0.
    for (int letter = 0; letter < 12; ++letter)
        dialogs.Answer([](QDialog* dialog) { dialog->reject(); });

    window.ShowTab(1); // a category's grid, whose bar shows the button
    // The flag is cleared just before the click, so that IsModified at the end reflects the
    // command.
    window.Doc().SetModified(false, false);
    QPushButton* button = window.Frame().BarButton(CONTEXT_BAR_GRID, ID_GRADING_COLOR_CODE_GRADES);
    // click() does nothing on a disabled button, so this is checked first.
    ASSERT_TRUE(button->isVisible() && button->isEnabled());
    button->click();
    for (const auto& subject : window.Doc().m_subjects) {
        // The stored colour has red in its low byte, so Qt::red reads back as 0x0000FF.
        EXPECT_EQ(subject->m_gradeScale[12]->m_color, 0x0000FFu) << subject->m_name.toStdString();
        EXPECT_EQ(subject->m_gradeScale[11]->m_color, 0u);
    }
    EXPECT_TRUE(window.Doc().IsModified());
}

TEST(GradeColorCommands, CancelledSubjectsChangeNothingAndStandardsHaveNoColours)
{
    GridWindow window(TwoSubjects());
    {
        ScriptedDialogs dialogs;
        dialogs.Answer([](QDialog* dialog) { dialog->reject(); });
        window.Command(ID_GRADING_COLOR_CODE_GRADES);
    }
    {
        ScriptedDialogs dialogs; // nothing chosen: no letter is asked about
        dialogs.Answer([](QDialog* dialog) {
            // The button reads Uncheck All while both boxes are checked, so one click empties the
            // choice before OK.
            dialog->findChild<QPushButton*>(QStringLiteral("1168"))->click();
            dialog->accept();
        });
        window.Command(ID_GRADING_COLOR_CODE_GRADES);
    }
    EXPECT_TRUE(window.Main().Router().State(ID_GRADING_COLOR_CODE_GRADES).enabled);
    window.Doc().m_standardsBased = true;
    EXPECT_FALSE(window.Main().Router().State(ID_GRADING_COLOR_CODE_GRADES).enabled);
}

} // namespace
