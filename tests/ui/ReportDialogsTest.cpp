/*
 * Drives the report dialogs with no user present and checks what each hands back, then does the
 * same for the report font. Choices go into a dialog through its constructor. The test finds child
 * widgets by object name, mostly a number held as text, sets or clicks them, and reads the outcome
 * from Selected, Result, Choice or Chosen without running the dialog. Asking for a font opens real
 * dialogs one after another, so their answers are queued beforehand. The last test writes a font
 * and its colour to a profile and reads them back.
 */
#include "reports/CollatedReports.h"
#include "reports/ReportKind.h"
#include "reports/ui/CGBDialogCustomizeReport.h"
#include "reports/ui/CGBDialogPrintAllSelect.h"
#include "reports/ui/CGBDialogPrintCategories.h"
#include "reports/ui/CGBDialogPrintNamesNumbers.h"
#include "reports/ui/CGBDialogPrintStudentInfo.h"
#include "reports/ui/CGBDialogSelectSubjects.h"
#include "reports/ui/CGBPrintCollatedReports.h"
#include "reports/ui/ReportFontDialog.h"
#include "support/TestEnvironment.h"
#include "ScriptedDialogs.h"

#include <QCheckBox>
#include <QColorDialog>
#include <QFontDialog>
#include <QPushButton>
#include <QRadioButton>

#include <gtest/gtest.h>

TEST(ReportDialogs, RemoveChecksClearsEveryStudentAndCheckAllSetsThemAgain)
{
    CGBDialogPrintAllSelect dialog({QStringLiteral("Ames, Ann"), QStringLiteral("Baker, Bo"), QStringLiteral("Cole, Cy")});
    EXPECT_EQ(dialog.windowTitle(), QStringLiteral("Select Students"));
    EXPECT_EQ(dialog.Selected(), (std::vector<bool>{true, true, true}));
    auto* toggle = dialog.findChild<QPushButton*>(QStringLiteral("1126"));
    ASSERT_NE(toggle, nullptr);
    EXPECT_EQ(toggle->text(), QStringLiteral("Remove Checks"));
    toggle->click();
    EXPECT_EQ(dialog.Selected(), (std::vector<bool>{false, false, false}));
    EXPECT_EQ(toggle->text(), QStringLiteral("Check All"));
    // The names of the student checks count from 5000 in list order, so 5001 is the second
    // student, Baker.
    dialog.findChild<QCheckBox*>(QStringLiteral("5001"))->setChecked(true);
    EXPECT_EQ(dialog.Selected(), (std::vector<bool>{false, true, false}));
    // The button follows its own caption, not the number of checks: with one student of three
    // checked it still reads Check All, and the click fills in the other two.
    toggle->click();
    EXPECT_EQ(dialog.Selected(), (std::vector<bool>{true, true, true}));

    CGBDialogSelectSubjects subjects({QStringLiteral("Math"), QStringLiteral("Art")}, {true, false});
    EXPECT_EQ(subjects.Selected(), (std::vector<bool>{true, false}));
    subjects.findChild<QPushButton*>(QStringLiteral("1168"))->click();
    EXPECT_EQ(subjects.Selected(), (std::vector<bool>{false, false}));
}

TEST(ReportDialogs, CustomizeReportNamesItsChecksByGradingSystem)
{
    CustomizeReportChoice choice;
    // The two categories start on different settings, so a radio button wired to the wrong
    // category would show up in the result.
    choice.categories = {{QStringLiteral("Tests"), CustomizeReportChoice::Show::Summary},
        {QStringLiteral("Homework"), CustomizeReportChoice::Show::All}};
    CGBDialogCustomizeReport traditional(choice);
    EXPECT_TRUE(traditional.findChild<QCheckBox*>(QStringLiteral("1147"))->isHidden());
    EXPECT_EQ(traditional.findChild<QCheckBox*>(QStringLiteral("1164"))->text(), QStringLiteral("Show Letter Grade"));
    // This moves Homework from All to Missing. Tests has to stay on Summary, which shows that the
    // radio buttons of one category don't switch off those of another.
    traditional.findChild<QRadioButton*>(QStringLiteral("8702"))->setChecked(true);
    traditional.findChild<QCheckBox*>(QStringLiteral("1122"))->setChecked(true);
    const CustomizeReportChoice result = traditional.Result();
    EXPECT_EQ(result.categories[0].show, CustomizeReportChoice::Show::Summary);
    EXPECT_EQ(result.categories[1].show, CustomizeReportChoice::Show::Missing);
    EXPECT_TRUE(result.showIds);

    // The same choice is used again with only the grading system changed, so the check that
    // appears and the other one's new caption come from this flag alone.
    choice.standardsBased = true;
    CGBDialogCustomizeReport standards(choice);
    EXPECT_FALSE(standards.findChild<QCheckBox*>(QStringLiteral("1147"))->isHidden());
    EXPECT_EQ(standards.findChild<QCheckBox*>(QStringLiteral("1164"))->text(), QStringLiteral("Show Grade Scale"));
}

TEST(ReportDialogs, PrintCategoriesReturnsTheChecksAndTheChoices)
{
    PrintCategoriesChoice choice;
    choice.rows = {{QStringLiteral("Tests"), 4, false}, {QStringLiteral("Quizzes"), 0, false}, {QStringLiteral("Labs"), 2, false}};
    CGBDialogPrintCategories dialog(choice);
    // Each category takes two names, its check and then its count: 5003 shows the 0 of Quizzes,
    // the second row, and 5004 is the check of Labs, the third.
    EXPECT_EQ(dialog.findChild<QWidget*>(QStringLiteral("5003"))->property("text").toString(), QStringLiteral("0"));
    dialog.findChild<QCheckBox*>(QStringLiteral("5004"))->setChecked(true);
    dialog.findChild<QRadioButton*>(QStringLiteral("1047"))->setChecked(true);
    const PrintCategoriesChoice result = dialog.Result();
    EXPECT_FALSE(result.rows[0].print);
    EXPECT_TRUE(result.rows[2].print);
    EXPECT_TRUE(result.printNumbers);
    EXPECT_FALSE(result.printEmptyColumns);
}

TEST(ReportDialogs, TwoChoiceDialogsStartOnTheirFirstChoice)
{
    CGBDialogPrintNamesNumbers names;
    EXPECT_EQ(names.Choice(), 0);
    // Choice is an index from zero, so the second radio button gives 1.
    names.findChild<QRadioButton*>(QStringLiteral("1030"))->setChecked(true);
    EXPECT_EQ(names.Choice(), 1);
    CGBDialogPrintStudentInfo info;
    EXPECT_EQ(info.windowTitle(), QStringLiteral("Print Student Information"));
    EXPECT_EQ(info.Choice(), 0);

    // The program's collated reports, in the order they always had.
    CGBPrintCollatedReports collated(CollatedReports::Offered());
    QStringList checks;
    for (const QCheckBox* check : collated.findChildren<QCheckBox*>())
        checks << check->text();
    EXPECT_EQ(checks, (QStringList{QStringLiteral("Report Card 1"), QStringLiteral("Report Card 2"),
                          QStringLiteral("Student Report"), QStringLiteral("Parent Letter"),
                          QStringLiteral("Missing Assignment Report")}));
    // A check carries the name of its report kind. Nothing else is touched, so a single kind in
    // Chosen also shows that the checks start out clear.
    collated.findChild<QCheckBox*>(QStringLiteral("student"))->setChecked(true);
    const std::vector<const ReportKind*> chosen = collated.Chosen();
    ASSERT_EQ(chosen.size(), 1u);
    EXPECT_EQ(chosen[0]->name, QStringLiteral("student"));
}

TEST(ReportFontDialog, KeepsTheSizeBetweenEightAndTwelvePointsAndTakesTheColour)
{
    QFont small(QStringLiteral("Arial"));
    small.setPointSize(6);
    // Limited works in pixels: 6 points is raised to 8, and 8 * 96 / 72 = 10.67 rounds to 11.
    EXPECT_EQ(ReportFontDialog::Limited(small).pixelSize(), 11); // 8 points at 96 DPI
    QFont large(QString{});
    // 40 pixels is 30 points at 96 DPI, well over the limit, so it comes down to 12 * 96 / 72 =
    // 16.
    large.setPixelSize(40);
    EXPECT_EQ(ReportFontDialog::Limited(large).pixelSize(), 16); // 12 points
    EXPECT_EQ(ReportFontDialog::Limited(large).family(), QStringLiteral("Arial"));

    ReportFont current = ReportFont::FromProfile(nullptr);
    // The colour dialog follows the font dialog.
    ScriptedDialogs dialogs;
    // Answers are used in the order they are queued, so this one must meet the font dialog and the
    // next the colour dialog. A failed ASSERT inside leaves just the lambda, not the test.
    dialogs.Answer([](QDialog* fonts) {
        ASSERT_NE(qobject_cast<QFontDialog*>(fonts), nullptr);
        fonts->accept();
    });
    dialogs.Answer([](QDialog* colours) {
        ASSERT_NE(qobject_cast<QColorDialog*>(colours), nullptr);
        static_cast<QColorDialog*>(colours)->setCurrentColor(Qt::blue);
        colours->accept();
    });
    const auto chosen = ReportFontDialog::Ask(current, nullptr);
    ASSERT_TRUE(chosen.has_value());
    EXPECT_EQ(chosen->color, QColor(Qt::blue));
    // The font dialog was accepted untouched, so the size has to come back as it went in.
    EXPECT_EQ(chosen->font.pixelSize(), current.font.pixelSize());

    // One answer is enough here: rejecting the first dialog ends Ask with no value, before a
    // colour is asked for.
    dialogs.Answer([](QDialog* dialog) { dialog->reject(); });
    EXPECT_FALSE(ReportFontDialog::Ask(current, nullptr).has_value());
}

TEST(ReportFont, RoundTripsThroughTheProfile)
{
    TestEnvironment env;
    const ReportFont defaults = ReportFont::FromProfile(&env.profile());
    EXPECT_EQ(defaults.font.pixelSize(), 12); // 9 points
    EXPECT_EQ(defaults.color, QColor(Qt::black));
    ReportFont chosen = defaults;
    // 15 pixels lies within the 11 to 16 that Limited allows and differs from the default 12, so
    // reading back 15 means that the written value was used.
    chosen.font.setPixelSize(15);
    chosen.font.setItalic(true);
    chosen.color = QColor(0x11, 0x22, 0x33);
    chosen.Write(env.profile());
    // The colour is stored with red in the low byte: 0x11 + (0x22 << 8) + (0x33 << 16) = 0x332211.
    // Swapping the order would turn the reds of saved profiles into blues.
    EXPECT_EQ(env.profile().GetInt(QStringLiteral("ReportFont"), QStringLiteral("color"), 0), 0x332211);
    const ReportFont read = ReportFont::FromProfile(&env.profile());
    EXPECT_EQ(read.font.pixelSize(), 15);
    EXPECT_TRUE(read.font.italic());
    EXPECT_EQ(read.color, chosen.color);
}
