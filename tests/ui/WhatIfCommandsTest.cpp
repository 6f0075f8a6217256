/*
 * Drives the What If dialogs through their real widgets and compares the computed score and the
 * messages with expected ones. The helpers find controls by id, fill the points and target, press
 * Calculate and read the result line. Two tests open the dialog from a class window, with the
 * script that answers it registered before the command runs; the last one builds the weighted
 * dialog directly. All of them start from the same two-category class.
 */
#include "GridWindow.h"
#include "ScriptedDialogs.h"
#include "document/CGDoc.h"
#include "grading/WhatIfQuestion.h"
#include "grading/ui/CGBDialogWhatIfW.h"
#include "grid/ui/ContextBarButtons.h"
#include "model/CGBSubject.h"
#include "support/ClassBuilder.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

#include <gtest/gtest.h>

namespace {

using Dialog = CGBDialogWhatIfU;

template <typename T>
T* Control(QDialog* dialog, int id)
{
    // Controls are found by object name, which is the decimal text of their id.
    T* control = dialog->findChild<T*>(QString::number(id));
    // EXPECT_NE is used because the ASSERT_ macros need a function returning void.
    EXPECT_NE(control, nullptr) << id;
    return control;
}

// Serves both dialogs, as the weighted one answers to the same ids. Each call replaces both
// fields, so an empty string clears one.
void Type(QDialog* dialog, const char* points, const char* target)
{
    Control<QLineEdit>(dialog, Dialog::IDC_WHATIF_POINTS)->setText(QString::fromLatin1(points));
    Control<QLineEdit>(dialog, Dialog::IDC_WHATIF_TARGET)->setText(QString::fromLatin1(target));
}

void Calculate(QDialog* dialog)
{
    Control<QPushButton>(dialog, Dialog::IDC_WHATIF_CALCULATE)->click();
}

QString Result(QDialog* dialog)
{
    return Control<QLabel>(dialog, Dialog::IDC_WHATIF_RESULT)->text();
}

// Student 0 has 45 of 50 in the first category (60%) and 80 of 100 in the second (40%).
std::unique_ptr<CGDoc> TwoCategories(std::vector<int> weights)
{
    // Categories count from 1 here, assignments and students from 0.
    auto doc = ClassBuilder()
                   .Students(3)
                   .Assignments(1)
                   .NoScores()
                   .Weighted(std::move(weights))
                   .Maximum(1, 0, QStringLiteral("50"))
                   .Maximum(2, 0, QStringLiteral("100"))
                   .Score(1, 0, 0, QStringLiteral("45"))
                   .Score(2, 0, 0, QStringLiteral("80"))
                   .Build();
    doc->m_currentStudent = 0;
    return doc;
}

// The grid bar's button opens the weighted dialog, which refuses each missing input with
// its message and then answers in the result line.
TEST(WhatIfCommands, TheWeightedDialogChecksItsInputsAndAnswers)
{
    GridWindow window(TwoCategories({60, 40}));
    ScriptedDialogs dialogs;
    dialogs.Answer([](QDialog* dialog) {
        EXPECT_EQ(Control<QLabel>(dialog, Dialog::IDC_WHATIF_STUDENT)->text(), QStringLiteral("Student001, Pupil"));
        EXPECT_EQ(dialog->findChildren<QRadioButton*>().size(), 2);
        // Both fields are still empty, yet only the missing points are reported: the checks stop
        // at the first gap, in the order points, target, category.
        Calculate(dialog);
        Type(dialog, "50", "");
        Calculate(dialog);
        Type(dialog, "50", "90");
        Calculate(dialog);
        EXPECT_TRUE(Result(dialog).isEmpty());
        Control<QRadioButton>(dialog, CGBDialogWhatIfW::IDC_ROW_FIRST)->click();
        Calculate(dialog);
        // With x points out of 50 more, the first category becomes (45 + x) / 100, so 0.6 x (45 +
        // x) + 0.4 x 80 = 90 gives x = 51.67, shown as 51.7.
        EXPECT_EQ(Result(dialog),
            QStringLiteral("To achieve an average of 90, you must score 51.7 points on the next assignment"));
        Control<QPushButton>(dialog, 1)->click();
    });
    QPushButton* button = window.Frame().BarButton(CONTEXT_BAR_GRID, IDC_WHAT_IF);
    ASSERT_TRUE(button && button->isEnabled());
    button->click();
    EXPECT_EQ(dialogs.Shown(), QStringList({"What If?"}));
    const auto& shown = window.Env().prompt().Messages();
    // Three messages for four Calculate presses show that the complete question raised none. The
    // assertion also guards the indexing below.
    ASSERT_EQ(shown.size(), 3u);
    EXPECT_EQ(shown[0].text, WhatIfQuestion::kNoPoints);
    EXPECT_EQ(shown[1].text, WhatIfQuestion::kNoTarget);
    EXPECT_EQ(shown[2].text, WhatIfQuestion::kNoCategory);
    EXPECT_EQ(shown[2].title, QStringLiteral("G"));
}

// A subject graded by total points gets the dialog without categories.
TEST(WhatIfCommands, TheTotalPointsDialogAsksNoCategory)
{
    auto doc = TwoCategories({60, 40});
    // Must be set before the document is moved into the window, which leaves doc null.
    doc->SubjectInFront()->m_weighted = 0;
    GridWindow window(std::move(doc));
    ScriptedDialogs dialogs;
    dialogs.Answer([](QDialog* dialog) {
        EXPECT_TRUE(dialog->findChildren<QRadioButton*>().isEmpty());
        // The percent sign is accepted and repeated in the answer.
        Type(dialog, "50", "90%");
        Calculate(dialog);
        // 0.9 x (150 + 50) - 125
        EXPECT_EQ(Result(dialog),
            QStringLiteral("To achieve an average of 90%, you must score 55.0 points on the next assignment"));
        dialog->accept();
    });
    window.Command(IDC_WHAT_IF);
    EXPECT_EQ(dialogs.Shown(), QStringList({"What If?"}));
    EXPECT_TRUE(window.Env().prompt().Messages().empty());
}

} // namespace

namespace {

// Without a current student the weighted dialog names nobody and lists no category, so
// Calculate can only ask for one.
TEST(WhatIfCommands, WithoutAStudentTheWeightedDialogListsNoCategory)
{
    auto doc = TwoCategories({60, 40});
    doc->m_currentStudent = -1;
    CGBDialogWhatIfW dialog(*doc);
    EXPECT_TRUE(Control<QLabel>(&dialog, Dialog::IDC_WHATIF_STUDENT)->text().isEmpty());
    EXPECT_TRUE(dialog.findChildren<QRadioButton*>().isEmpty());
    // Has to exist before Calculate, since its prompt collects the message.
    TestEnvironment env;
    Type(&dialog, "50", "90");
    Calculate(&dialog);
    ASSERT_EQ(env.prompt().Messages().size(), 1u);
    EXPECT_EQ(env.prompt().Messages()[0].text, WhatIfQuestion::kNoCategory);
}

} // namespace
