#include "support/ClassBuilder.h"
#include "support/ReportRequests.h"
#include "document/CGDoc.h"
#include "studentreports/ReportCardGrades.h"
#include "bench/ClassGenerator.h"
#include "model/CGBCategory.h"
#include "model/CGBCellRecord.h"
#include "model/CGBStudentRecord.h"
#include "model/CGBSubject.h"
#include "platform/Profile.h"
#include "platform/TextMeasurer.h"
#include "reports/CGBHTMLFile.h"
#include "reports/ReportGrades.h"
#include "reports/ReportKind.h"
#include "samples/SampleClasses.h"
#include "studentreports/ReportCard1.h"
#include "studentreports/MissingAssignmentReport.h"
#include "studentreports/ReportCard2.h"
#include "support/TestEnvironment.h"

#include <gtest/gtest.h>

namespace {

const FixedWidthMeasurer kFont;

// The request of a card for a student, the class's grades calculated first as the window
// and the runs over the students calculate them.
ReportRequest StudentRequest(CGDoc& doc, int student)
{
    ReportRequest request = RequestOf(doc);
    request.subject = ReportRequest::kAllSubjects;
    request.student = student;
    ReportGrades::CalculateFor(doc, ReportCard1::Kind(), request);
    return request;
}

// The body's texts in order, rules and page breaks left out.
QStringList Texts(const ReportLayout& layout)
{
    QStringList texts;
    for (const CGBTextCell& cell : layout.body) {
        if (!cell.IsPageBreak() && cell.kind != CellKind::Rule)
            texts << cell.text;
    }
    return texts;
}

// Two students; student 0 scored 9 of 10 and 12 of 15 (84%), student 1 nothing.
std::unique_ptr<CGDoc> OneSubject()
{
    return ClassBuilder().Students(2).Categories(1).Assignments(2).NoScores().Score(1, 0, 0, "9").Score(1, 0, 1, "12").Build();
}

// One earlier period (90%) weighing 40, the running one 60.
void AddEarlierPeriod(CGDoc& doc)
{
    doc.m_hasPreviousTerms = 1;
    doc.m_previousTermCount = 1;
    doc.m_subjects[0]->m_termWeights = {40, 60};
    doc.m_students[0]->SetTermAverage(QStringLiteral("90.0%"), 0, 0);
}

TEST(ReportCard1, SingleFormShowsThePercentAndLetterOfEachSubject)
{
    TestEnvironment env;
    auto doc = OneSubject();
    AddEarlierPeriod(*doc); // not shown: the teacher did not choose Display Terms
    const ReportLayout layout = ReportCard1(StudentRequest(*doc, 0)).Layout(kFont, PageMetrics());
    EXPECT_EQ(Texts(layout), QStringList({"Subject", "Percent:  ", "84.0%", "Letter Grade:  ", "B"}));
    ASSERT_FALSE(layout.header.empty());
    EXPECT_EQ(layout.header.back().kind, CellKind::StudentTitle);
    EXPECT_EQ(layout.header.back().text, QStringLiteral("Report Card:  Pupil Student001"));
}

TEST(ReportCard1, PeriodsFormShowsEveryPeriodWithItsWeightAndTheCombinedAverage)
{
    TestEnvironment env;
    env.profile().Set(ProfileKey::ReportCardPreviousTerms, 1);
    auto doc = OneSubject();
    AddEarlierPeriod(*doc);
    const ReportCard1 card(StudentRequest(*doc, 0));
    ASSERT_TRUE(card.ShowsPeriods());
    const QStringList texts = Texts(card.Layout(kFont, PageMetrics()));
    // 0.4 x 90 + 0.6 x 84 = 86.4, as the calculation writes the combined average
    EXPECT_EQ(texts, QStringList({"Subject", "Percent (Term 1 weight: 40):  ", "90.0%", "Letter Grade:  ", "A-",
                         "Percent (Term 2 weight: 60):  ", "84.0%", "Letter Grade:  ", "B", "Average: ", "86%",
                         "Letter Grade:  ", "B"}));

    // Weights for fewer periods list only those, and still the average.
    doc->m_subjects[0]->m_termWeights = {40};
    const QStringList shorter = Texts(ReportCard1(StudentRequest(*doc, 0)).Layout(kFont, PageMetrics()));
    EXPECT_EQ(shorter.count(QStringLiteral("Letter Grade:  ")), 2);
    EXPECT_TRUE(shorter.contains(QStringLiteral("Average: ")));
}

// Every grading system lays a card out for every student; the standards-based class's one
// term cell per period is never read as a pair.
TEST(ReportCard1, EveryGradingSystemWithEarlierPeriods)
{
    TestEnvironment env;
    env.profile().Set(ProfileKey::ReportCardPreviousTerms, 1);
    for (const auto kind : {SampleClasses::Kind::TotalPoints, SampleClasses::Kind::Weighted, SampleClasses::Kind::StandardsBased}) {
        auto doc = SampleClasses::Make(AppState::Global(), kind);
        doc->m_hasPreviousTerms = 1;
        doc->m_previousTermCount = 1;
        for (auto& subject : doc->m_subjects)
            subject->m_termWeights = {50, 50};
        for (auto& student : doc->m_students)
            student->SetTermAverage(QStringLiteral("80"), 0, 0);
        const ReportKind& descriptor = doc->m_standardsBased ? ReportCard1::StandardsKind() : ReportCard1::Kind();
        for (int s = 0; s < int(doc->m_students.size()); ++s) {
            const ReportLayout layout = descriptor.layout(StudentRequest(*doc, s), kFont, PageMetrics());
            const QStringList texts = Texts(layout);
            EXPECT_EQ(texts.count(QStringLiteral("Average: ")), 1) << int(kind);
            EXPECT_GT(layout.contentHeight, 0);
        }
    }
}

TEST(ReportCard1, PageHasOneTablePerSubjectAndNoGradingScale)
{
    TestEnvironment env;
    auto doc = OneSubject();
    CGBHTMLFile html;
    ReportCard1::Kind().WritePage(html, StudentRequest(*doc, 0));
    const QString page = html.Written();
    EXPECT_EQ(page.count(QStringLiteral("<hr>")), 2);
    EXPECT_EQ(page.count(QStringLiteral("<TABLE")), 1);
    EXPECT_TRUE(page.contains(QStringLiteral("Report Card:  Pupil Student001")));
    EXPECT_TRUE(page.contains(QStringLiteral("84.0%")));
    EXPECT_FALSE(page.contains(QStringLiteral("Grading Scale")));
    EXPECT_EQ(ReportCard1::Kind().pageName(StudentRequest(*doc, 0)), QStringLiteral("Pupil_Student001_Report.html"));
}

// A student missing from one subject's Summary (a damaged class) gets that subject's
// labels without figures, and the card goes on to the next subject and the closing: on
// the page as on paper, with or without the earlier periods.
TEST(ReportCard1, AStudentMissingFromASummaryStillGetsTheWholeCardOnPageAndPaper)
{
    TestEnvironment env;
    for (const bool periods : {false, true}) {
        SCOPED_TRACE(periods ? "periods" : "single");
        env.profile().Set(ProfileKey::ReportCardPreviousTerms, periods ? 1 : 0);
        auto doc = ClassGenerator::Generate({.students = 3, .subjects = 2, .categories = 1, .assignments = 2});
        AddEarlierPeriod(*doc);
        doc->m_subjects[1]->m_termWeights = {40, 60};
        doc->m_students[2]->m_reportComments = QStringLiteral("Reads every evening.");
        const ReportRequest request = StudentRequest(*doc, 2);
        ASSERT_TRUE(doc->m_subjects[0]->Category(0)->DeleteStudentRows(2, 1));
        const ReportCard1 card(request);
        ASSERT_EQ(card.ShowsPeriods(), periods);

        const QStringList paper = Texts(card.Layout(kFont, PageMetrics()));
        CGBHTMLFile html;
        card.WriteHtml(html);
        const QString page = html.Written();
        for (const QString& shown : {doc->m_subjects[0]->m_name, doc->m_subjects[1]->m_name, QStringLiteral("Reads every evening.")}) {
            EXPECT_TRUE(paper.contains(shown)) << shown.toStdString() << " | " << paper.join('|').toStdString();
            EXPECT_TRUE(page.contains(shown)) << shown.toStdString();
        }
        // The second subject's figures stand on both.
        const ReportCardGrades grades(*doc, *doc->m_subjects[1], 2);
        ASSERT_TRUE(grades.Average().has_value());
        EXPECT_TRUE(paper.contains(*grades.Average()));
        EXPECT_TRUE(page.contains(*grades.Average()));
        EXPECT_EQ(paper.count(QStringLiteral("Letter Grade:  ")), page.count(QStringLiteral("Letter Grade:  ")));
    }
}

TEST(ReportCard1, RefusesWithoutAStudent)
{
    TestEnvironment env;
    auto doc = OneSubject();
    EXPECT_EQ(ReportCard1::Kind().RefusalOf(StudentRequest(*doc, -1)), QStringLiteral("Please select a student."));
    EXPECT_EQ(ReportCard1::Kind().RefusalOf(StudentRequest(*doc, 2)), QStringLiteral("Please select a student."));
}

// A quarter year after one earlier period: Quarter 1 and Quarter 2 show, and Semester 1
// combines them by their weights; the GPA line gives the semester's points.
TEST(ReportCard2, SemesterAverageAndGradePoints)
{
    TestEnvironment env;
    env.profile().Set(ProfileKey::ReportCardSetting, 1, QStringLiteral("DisplayGPA"));
    env.profile().Set(ProfileKey::ReportCardSetting, 1, QStringLiteral("DisplayPercent"));
    auto doc = OneSubject();
    doc->m_hasPreviousTerms = 1;
    doc->m_previousTermCount = 1;
    doc->m_subjects[0]->m_termWeights = {50, 50};
    doc->m_students[0]->SetTermAverage(QStringLiteral("96.0%"), 0, 0);
    const ReportLayout layout = ReportCard2(StudentRequest(*doc, 0)).Layout(kFont, PageMetrics());
    const QStringList texts = Texts(layout);
    EXPECT_TRUE(texts.contains(QStringLiteral("96.0%   A")));
    EXPECT_TRUE(texts.contains(QStringLiteral("84.0%   B")));
    EXPECT_TRUE(texts.contains(QStringLiteral("90.0%   A-"))); // (50 x 96 + 50 x 84) / 100
    EXPECT_TRUE(texts.contains(QStringLiteral("Grade Point Average:")));
    EXPECT_TRUE(texts.contains(QStringLiteral("4.0"))); // 90 reaches the 89.5 of 4 points
    EXPECT_TRUE(texts.contains(QStringLiteral("Report Card for:  Pupil Student001")));

    // The profile's thresholds, the preset where one is missing: 90 is below 95 and 92 and
    // reaches the 2-point preset.
    env.profile().Set(ProfileKey::GpaThreshold, QStringLiteral("95.0"), QStringLiteral("4"));
    env.profile().Set(ProfileKey::GpaThreshold, QStringLiteral("92.0"), QStringLiteral("3"));
    const QStringList scaled = Texts(ReportCard2(StudentRequest(*doc, 0)).Layout(kFont, PageMetrics()));
    EXPECT_TRUE(scaled.contains(QStringLiteral("2.0")));
    EXPECT_FALSE(scaled.contains(QStringLiteral("4.0")));
}

// The cards and the missing-assignment report follow the settings of the profile their
// request names, whatever the program's profile holds.
TEST(ReportRequest, CardsFollowTheProfileOfTheRequest)
{
    TestEnvironment env;
    Profile chosen(env.dir() + QStringLiteral("/chosen.ini"));
    chosen.Set(ProfileKey::ReportCardPreviousTerms, 1);
    chosen.Set(ProfileKey::ReportLateIncomplete, 1);
    chosen.Set(ProfileKey::ReportCardSetting, 1, QStringLiteral("DisplayGPA"));
    auto doc = OneSubject();
    AddEarlierPeriod(*doc);
    const auto shown = [&](const Profile* profile) {
        ReportRequest request = StudentRequest(*doc, 0);
        request.profile = profile;
        return QStringList {Texts(ReportCard1(request).Layout(kFont, PageMetrics())).join('|'),
            Texts(MissingAssignmentReport(request).Layout(kFont, PageMetrics())).join('|'),
            Texts(ReportCard2(request).Layout(kFont, PageMetrics())).join('|')};
    };
    const QStringList withChosen = shown(&chosen);
    EXPECT_TRUE(withChosen[0].contains(QStringLiteral("Percent (Term 1 weight: 40):  ")));
    EXPECT_TRUE(withChosen[1].contains(QStringLiteral("Late and Incomplete Assignments:")));
    EXPECT_TRUE(withChosen[2].contains(QStringLiteral("Grade Point Average:")));
    const QStringList withProgram = shown(&env.profile());
    for (int report = 0; report < 3; ++report)
        EXPECT_NE(withProgram[report], withChosen[report]) << report;

    // The program's profile taking the other settings changes neither request's report.
    env.profile().Set(ProfileKey::ReportCardPreviousTerms, 1);
    env.profile().Set(ProfileKey::ReportLateIncomplete, 1);
    env.profile().Set(ProfileKey::ReportCardSetting, 1, QStringLiteral("DisplayGPA"));
    EXPECT_EQ(shown(&chosen), withChosen);
    Profile unset(env.dir() + QStringLiteral("/unset.ini"));
    EXPECT_EQ(shown(&unset), withProgram);
}

// A comment wider than the card is wrapped to the card's width, every word kept, and
// carried to the next page where the page ends.
TEST(ReportCard2, ALongCommentIsWrappedNeverCut)
{
    TestEnvironment env;
    auto doc = OneSubject();
    QString comment;
    for (int sentence = 1; sentence <= 6; ++sentence)
        comment += QStringLiteral("Sentence %1 of a comment that runs over several lines on the page. ").arg(sentence);
    comment = comment.trimmed();
    doc->m_students[0]->m_reportComments = comment;
    for (const int pageHeight : {PageMetrics().pageHeight, 300}) {
        SCOPED_TRACE(pageHeight);
        const ReportLayout layout = ReportCard2(StudentRequest(*doc, 0)).Layout(kFont, PageMetrics{pageHeight});
        QStringList lines;
        int breaks = 0;
        for (const CGBTextCell& cell : layout.body) {
            breaks += cell.IsPageBreak() ? 1 : 0;
            if (cell.text != comment)
                continue;
            for (const QString& line : cell.DrawnLines()) {
                // The card is 600 wide at 20; a wrapped line may reach a character past it.
                EXPECT_LE(cell.box.left + kFont.Width(line.trimmed()), 20 + 600 + kFont.Width(QStringLiteral("W")))
                    << line.toStdString();
                lines << line;
            }
        }
        EXPECT_GT(lines.size(), 4);
        EXPECT_EQ(lines.join(QString()), comment);
        EXPECT_EQ(breaks, pageHeight == 300 ? 1 : 0);
    }
}

TEST(ReportCard2, SchoolMessageBreaksAtBlanksOrPunctuation)
{
    const FixedWidthMeasurer font(10); // 20 characters reach the box's 200 pixels
    const QStringList words = ReportCard2::MessageLines(QStringLiteral("Parent conferences are on Friday the 12th."), font, 200);
    EXPECT_EQ(words.join(QString()), QStringLiteral("Parent conferences are on Friday the 12th."));
    for (const QString& line : words)
        EXPECT_LE(line.size(), 21);
    EXPECT_EQ(words.first(), QStringLiteral("Parent conferences "));
    const QStringList solid = ReportCard2::MessageLines(QString(45, QLatin1Char('x')), font, 200);
    EXPECT_EQ(solid, QStringList({QString(21, 'x'), QString(21, 'x'), QString(3, 'x')}));
    EXPECT_EQ(ReportCard2::MessageLines(QStringLiteral("Short"), font, 200), QStringList({"Short"}));
}

} // namespace
