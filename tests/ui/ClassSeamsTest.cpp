#include "GridWindow.h"
#include "ScriptedDialogs.h"
#include "document/CGDoc.h"
#include "grading/ui/CGBDialogChangeWeights.h"
#include "grading/ui/CGBDialogSetTermWeights.h"
#include "model/CGBCategory.h"
#include "model/CGBStudentRecord.h"
#include "model/CGBSubject.h"
#include "platform/AppState.h"
#include "resources/CommandIds.h"
#include "shell/CommandActions.h"
#include "support/ClassBuilder.h"

#include <QAction>
#include <QCheckBox>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QRadioButton>
#include <QSpinBox>

#include <gtest/gtest.h>

// Commands of one feature that run another feature's command or dialog, end to end in the
// class window.

namespace {

const QString kTermWeightsMessage = QStringLiteral("Term Weights must total 100% for each semester");

// The number boxes of a row dialog, 5000 upward.
QStringList RowTexts(QDialog* dialog)
{
    QStringList texts;
    while (auto* edit = dialog->findChild<QLineEdit*>(QString::number(5000 + texts.size())))
        texts << edit->text();
    return texts;
}

// An answer that fills the row dialog of type Dialog with `texts` and presses OK.
template <typename Dialog>
std::function<void(QDialog*)> EnterRows(const QStringList& texts)
{
    return [texts](QDialog* d) {
        ASSERT_NE(dynamic_cast<Dialog*>(d), nullptr) << d->windowTitle().toStdString();
        ASSERT_EQ(RowTexts(d).size(), texts.size());
        for (qsizetype i = 0; i < texts.size(); ++i)
            d->findChild<QLineEdit*>(QString::number(5000 + i))->setText(texts[i]);
        d->accept();
    };
}

void Choose(GridWindow& window, int id)
{
    window.Main().Actions().RefreshAll();
    QAction* action = window.Main().Actions().Action(id);
    ASSERT_TRUE(action && action->isEnabled()) << id;
    action->trigger();
}

// A class of three students that has one earlier grading period weighted 40 and 60.
std::unique_ptr<CGDoc> WithAnEarlierPeriod()
{
    auto doc = ClassBuilder().Students(3).Categories(1).Assignments(2).Build();
    doc->m_hasPreviousTerms = 1;
    doc->m_previousTermCount = 1;
    doc->m_subjects[0]->m_termWeights = {40, 60};
    for (int row = 0; row < 3; ++row)
        doc->m_students[std::size_t(row)]->SetTermAverage(QStringLiteral("80%"), 0, 0);
    doc->m_info.className = QStringLiteral("Math");
    doc->m_file.offerShortcut = 0;
    return doc;
}

} // namespace

// Adding a category to a weighted subject runs Grading > Category Weights until the weights
// total 100; deleting one runs it again, once only when no category is left to weigh.
TEST(ClassSeams, CategoryEditsOfAWeightedSubjectAskTheCategoryWeights)
{
    GridWindow window(ClassBuilder().Students(2).Categories(2).Assignments(2).Weighted({60, 40}).Build());
    CGDoc& doc = window.Doc();
    ScriptedDialogs dialogs;
    dialogs.Answer([](QDialog* d) {
        d->findChild<QLineEdit*>(QStringLiteral("1049"))->setText(QStringLiteral("Labs"));
        d->findChild<QSpinBox*>(QStringLiteral("1047"))->setValue(3);
        d->accept();
    });
    dialogs.Answer([](QDialog* d) {
        EXPECT_EQ(RowTexts(d), (QStringList{"60", "40", "0"}));
        EnterRows<CGBDialogChangeWeights>({"50", "30", "10"})(d); // 90: refused, asked again
    });
    dialogs.Answer(EnterRows<CGBDialogChangeWeights>({"50", "30", "20"}));
    window.Command(ID_CLASS_ADD_CATEGORY);
    EXPECT_EQ(window.Env().prompt().Messages().back().text, QStringLiteral("Category weights must total 100"));
    EXPECT_EQ(doc.SubjectInFront()->m_weights, (std::vector<std::uint32_t>{5000, 3000, 2000}));
    EXPECT_EQ(doc.SubjectInFront()->Category(0)->m_columnCount, CGBSubject::SummaryColumns(3, false, true));

    // The first two left out of the averages: deleting Labs leaves nothing to weigh.
    doc.SubjectInFront()->Category(1)->m_excluded = 1;
    doc.SubjectInFront()->Category(2)->m_excluded = 1;
    dialogs.Answer([](QDialog* d) {
        d->findChild<QListWidget*>(QStringLiteral("6000"))->setCurrentRow(2);
        d->accept();
    });
    dialogs.Answer(EnterRows<CGBDialogChangeWeights>({}));
    window.Command(ID_CLASS_DELETE_CATEGORY);
    EXPECT_EQ(doc.SubjectInFront()->m_categoryCount, 2);
    EXPECT_TRUE(window.Env().prompt().Messages().back().text.startsWith(
        QStringLiteral("All Assignment Categories have been excluded from grading")));
    EXPECT_EQ(dialogs.Shown().count(QStringLiteral("Change Category Weighting")), 3);
}

// Deleting a category of a weighted subject asks the weights of those that stay first: Cancel,
// also after an OK that was refused, keeps the category and the weights; only OK insists on 100.
TEST(ClassSeams, CancelInTheWeightsOfADeleteKeepsTheCategory)
{
    GridWindow window(ClassBuilder().Students(2).Categories(3).Assignments(2).Weighted({50, 30, 20}).Build());
    CGDoc& doc = window.Doc();
    const auto chooseSecond = [](QDialog* d) {
        d->findChild<QListWidget*>(QStringLiteral("6000"))->setCurrentRow(1);
        d->accept();
    };
    const std::vector<std::uint32_t> before{5000, 3000, 2000};
    for (const bool refusedFirst : {false, true}) {
        ScriptedDialogs dialogs;
        dialogs.Answer(chooseSecond);
        if (refusedFirst)
            dialogs.Answer(EnterRows<CGBDialogChangeWeights>({"50", "20"}));
        dialogs.Answer([](QDialog* d) { d->reject(); });
        window.Command(ID_CLASS_DELETE_CATEGORY);
        EXPECT_EQ(doc.SubjectInFront()->m_categoryCount, 3) << refusedFirst;
        EXPECT_EQ(doc.SubjectInFront()->m_weights, before) << refusedFirst;
        EXPECT_EQ(doc.SubjectInFront()->Category(2)->m_excluded, 0) << refusedFirst;
        EXPECT_EQ(dialogs.Shown().count(QStringLiteral("Change Category Weighting")), refusedFirst ? 2 : 1);
    }

    ScriptedDialogs dialogs;
    dialogs.Answer(chooseSecond);
    dialogs.Answer([](QDialog* d) {
        EXPECT_EQ(RowTexts(d), (QStringList{"0", "0"})); // the weights start again, as after any delete
        EnterRows<CGBDialogChangeWeights>({"60", "30"})(d); // 90: refused, asked again
    });
    dialogs.Answer(EnterRows<CGBDialogChangeWeights>({"70", "30"}));
    window.Command(ID_CLASS_DELETE_CATEGORY);
    EXPECT_EQ(window.Env().prompt().Messages().back().text, QStringLiteral("Category weights must total 100"));
    EXPECT_EQ(doc.SubjectInFront()->m_categoryCount, 2);
    EXPECT_EQ(doc.SubjectInFront()->m_weights, (std::vector<std::uint32_t>{7000, 3000}));
    EXPECT_EQ(doc.SubjectInFront()->Category(0)->m_columnCount, CGBSubject::SummaryColumns(2, false, true));
}

// New Grading Period carrying averages asks each subject's weights through Grading >
// Grading Period Weights with a row more than the class has periods; the new file keeps them.
TEST(ClassSeams, NewGradingPeriodCarryingAveragesTakesTheWeightsOfTheGradingCommand)
{
    GridWindow window(WithAnEarlierPeriod());
    const QString folder = window.Env().dir();
    ASSERT_TRUE(window.Doc().DoSave(QDir(folder).filePath(QStringLiteral("Math(Term2).mkb"))));
    ScriptedDialogs dialogs;
    dialogs.Answer([](QDialog* d) {
        d->findChild<QRadioButton*>(QStringLiteral("1033"))->setChecked(true); // Grade Averages
        d->accept();
    });
    dialogs.Answer([subject = window.Doc().m_subjects[0]->m_name](QDialog* d) {
        EXPECT_EQ(d->windowTitle(), QStringLiteral("Set Term Weights"));
        EXPECT_EQ(d->findChild<QLabel*>(QStringLiteral("1012"))->text(), subject);
        EXPECT_EQ(RowTexts(d), (QStringList{"40", "60", ""}));
        EnterRows<CGBDialogSetTermWeights>({"50", "50", "50"})(d); // three periods total 200
    });
    dialogs.Answer(EnterRows<CGBDialogSetTermWeights>({"50", "50", "100"}));
    dialogs.Answer([](QDialog* d) { d->accept(); }); // Class Information
    const QString path = QDir(folder).filePath(QStringLiteral("Math(Term3).mkb"));
    window.Env().prompt().QueueFileName(path);
    window.Env().prompt().QueueAnswer(Prompt::Answer::No); // the web question
    Choose(window, ID_FILE_NEW_GRADING_PERIOD);

    EXPECT_EQ(window.Env().prompt().Messages().at(0).text, kTermWeightsMessage);
    EXPECT_EQ(window.Env().prompt().FileRequests().back().defaultName, QDir(folder).filePath(QStringLiteral("Math(Term3)")));
    ASSERT_EQ(window.Doc().GetPathName(), path);
    CGDoc reopened{AppState::Global()};
    ASSERT_TRUE(reopened.OnOpenDocument(path));
    EXPECT_EQ(reopened.m_previousTermCount, 2);
    EXPECT_EQ(reopened.m_subjects[0]->m_termWeights, (std::vector<std::uint32_t>{50, 50, 100}));
    EXPECT_EQ(reopened.m_students[1]->GetTermAverage(0, 0), QStringLiteral("80%"));
}

// Add Subject in a class with an earlier period asks the new subject's weights with the Set
// Term Weights dialog, one row per period of the class; Cancel shows it again.
TEST(ClassSeams, AddSubjectAsksTheTermWeightsOfEveryPeriod)
{
    GridWindow window(WithAnEarlierPeriod());
    CGDoc& doc = window.Doc();
    ScriptedDialogs dialogs;
    dialogs.Answer([](QDialog* d) {
        d->findChild<QLineEdit*>(QStringLiteral("1116"))->setText(QStringLiteral("Art"));
        d->findChild<QLineEdit*>(QStringLiteral("1016"))->setText(QStringLiteral("1"));
        d->accept();
    });
    dialogs.Answer([](QDialog* d) {
        d->findChild<QLineEdit*>(QStringLiteral("5000"))->setText(QStringLiteral("Sketches"));
        d->findChild<QLineEdit*>(QStringLiteral("5001"))->setText(QStringLiteral("3"));
        d->accept();
    });
    dialogs.Answer([](QDialog* d) { d->accept(); }); // the letter scale
    dialogs.Answer([](QDialog* d) {
        EXPECT_EQ(RowTexts(d), (QStringList{"", ""}));
        d->reject();
    });
    dialogs.Answer(EnterRows<CGBDialogSetTermWeights>({"50", "100"}));
    dialogs.Answer(EnterRows<CGBDialogSetTermWeights>({"30", "70"}));
    window.Command(ID_CLASS_ADD_SUBJECT);

    ASSERT_EQ(doc.m_subjects.size(), 2u);
    EXPECT_EQ(doc.m_subjects[1]->m_name, QStringLiteral("Art"));
    EXPECT_EQ(doc.m_subjects[1]->m_termWeights, (std::vector<std::uint32_t>{30, 70}));
    // Cancel asked again without a message; the wrong total was told once.
    EXPECT_EQ(window.Env().prompt().Messages().size(), 1u);
    EXPECT_EQ(window.Env().prompt().Messages().back().text, kTermWeightsMessage);
    EXPECT_EQ(dialogs.Shown().count(QStringLiteral("Set Term Weights")), 3);
}
