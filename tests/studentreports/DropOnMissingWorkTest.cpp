#include "document/CGDoc.h"
#include "model/CGBCategory.h"
#include "model/CGBCellRecord.h"
#include "model/CGBSubject.h"
#include "platform/AppState.h"
#include "reports/ReportGrades.h"
#include "reports/ReportKind.h"
#include "reports/ReportRequest.h"
#include "studentreports/ParentLetter.h"
#include "studentreports/StudentReportCard.h"
#include "studentreports/SubjectReport.h"
#include "support/ClassBuilder.h"
#include "support/ReportTexts.h"
#include "support/TestEnvironment.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <numeric>
#include <random>

namespace {

// Total points: the first student's quizzes of three columns of 10 scored 8, empty, 6,
// dropping the two lowest; her tests of 20, 20 and 10 scored 12, 15 and 5 (32 of 50). The
// second student has every score, so that her empty quiz is missing work.
std::unique_ptr<CGDoc> DroppingQuizzes()
{
    ClassBuilder builder;
    builder.Students(2).Categories(2).Assignments(3).NoScores();
    const char* const quizzes[] = { "8", "", "6" };
    const char* const tests[][2] = { { "20", "12" }, { "20", "15" }, { "10", "5" } };
    for (int c = 0; c < 3; ++c) {
        builder.Maximum(1, c, QStringLiteral("10")).Score(1, 0, c, QString::fromLatin1(quizzes[c]));
        builder.Maximum(2, c, QString::fromLatin1(tests[c][0]))
            .Score(2, 0, c, QString::fromLatin1(tests[c][1]));
        builder.Score(1, 1, c, QStringLiteral("9")).Score(2, 1, c, QStringLiteral("10"));
    }
    auto doc = builder.Build();
    CGBCategory& category = *doc->m_subjects[0]->Category(1);
    category.m_dropLowest = 1;
    category.m_dropCount = 2;
    doc->InvalidateGrades();
    return doc;
}

QString SummaryRow(const CGDoc& doc)
{
    const CGBCategory& summary = *doc.m_subjects[0]->Category(0);
    QStringList texts;
    for (int c = 0; c < summary.m_columnCount; ++c)
        texts << (summary.Cell(0, c) ? summary.Cell(0, c)->m_text : QString());
    return texts.join(QLatin1Char('|'));
}

} // namespace

// A drop that falls on missing work counted as zero keeps the points of the scores not
// dropped: the quizzes keep 8 of 10 (80.0%), so the total is 40 of 60 (66.7%), not the
// tests' 32 alone over 60. With missing work excused nothing changes: the empty quiz is
// excused and the two drops take both scores, leaving the tests' 32 of 50 (64.0%). The
// calculation's Summary and the Student Report, the letter and the Subject Report all
// show it.
TEST(DropOnMissingWork, TheScoresNotDroppedKeepTheirPoints)
{
    TestEnvironment env;
    const struct {
        bool excuseMissing;
        const char* total;
        const char* percent;
        bool quizzesCount;
    } readings[] = {{false, "40", "66.7%", true}, {true, "32", "64.0%", false}};
    for (const auto& reading : readings) {
        SCOPED_TRACE(reading.excuseMissing ? "missing work excused" : "missing work counted");
        auto doc = DroppingQuizzes();
        ReportRequest request = ReportRequest::For(*doc, 0, AppState::Global());
        request.excuseMissing = reading.excuseMissing;
        request.student = 0;
        ASSERT_TRUE(ReportGrades::CalculateFor(*doc, StudentReportCard::Kind(), request));
        const QStringList summary = SummaryRow(*doc).split(QLatin1Char('|'));
        ASSERT_GE(summary.size(), 5);
        EXPECT_EQ(summary[0], QLatin1String(reading.total));
        EXPECT_EQ(summary[1], QLatin1String(reading.percent));
        EXPECT_EQ(summary[4] == QLatin1String("80.0%"), reading.quizzesCount) << "the quizzes' percent";
        const ReportKind* kinds[] = {&StudentReportCard::Kind(), &ParentLetter::Kind(), &SubjectReport::Kind()};
        for (const ReportKind* kind : kinds) {
            ReportRequest shown = request;
            shown.subject = kind->allSubjects ? ReportRequest::kAllSubjects : 0;
            const QString texts = ReportTexts(*kind, shown);
            SCOPED_TRACE(kind->name.toStdString() + "\n" + texts.toStdString());
            EXPECT_TRUE(texts.contains(QLatin1String(reading.percent)));
            if (reading.quizzesCount) {
                EXPECT_TRUE(texts.contains(QLatin1String("80.0%")));
            }
            EXPECT_FALSE(texts.contains(QLatin1String("53.3")));
        }
    }
}

// Over seeded random rows of scores and missing work (columns of 10, drops fewer than the
// columns), with missing work counted as zero: the category keeps the points of the cells
// not dropped, the highest ones, whichever cells the drops fall on, and its percent is
// those points over the maxima not dropped.
TEST(DropOnMissingWork, ADropKeepsThePointsOfTheCellsNotDropped)
{
    TestEnvironment env;
    for (std::uint32_t seed = 1; seed <= 200; ++seed) {
        std::mt19937 random(seed);
        const int columns = 2 + int(random() % 5);
        const int drops = 1 + int(random() % std::uint32_t(columns - 1));
        ClassBuilder builder;
        builder.Students(2).Categories(1).Assignments(columns).NoScores();
        std::vector<int> counted;
        for (int c = 0; c < columns; ++c) {
            const bool missing = random() % 3 == 0;
            const int score = int(random() % 11);
            builder.Maximum(1, c, QStringLiteral("10")).Score(1, 0, c, missing ? QString() : QString::number(score));
            builder.Score(1, 1, c, QStringLiteral("7"));
            counted.push_back(missing ? 0 : score);
        }
        auto doc = builder.Build();
        CGBCategory& category = *doc->m_subjects[0]->Category(1);
        category.m_dropLowest = 1;
        category.m_dropCount = std::int16_t(drops);
        doc->InvalidateGrades();
        std::sort(counted.begin(), counted.end(), std::greater<>());
        const int kept = std::accumulate(counted.begin(), counted.end() - drops, 0);
        if (kept == 0)
            continue; // nothing earned shows no percent
        ASSERT_TRUE(ReportGrades::CalculateFor(*doc, StudentReportCard::Kind(), ReportRequest::For(*doc, 0, AppState::Global())));
        const QString percent = QString::number(10.0 * kept / (columns - drops), 'f', 1) + QLatin1Char('%');
        const QStringList summary = SummaryRow(*doc).split(QLatin1Char('|'));
        ASSERT_GE(summary.size(), 2);
        EXPECT_EQ(summary[0], QString::number(kept)) << "seed " << seed;
        EXPECT_EQ(summary[1], percent) << "seed " << seed;
    }
}
