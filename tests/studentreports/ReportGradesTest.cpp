#include "bench/ClassGenerator.h"
#include "catalog/ProgramReportKinds.h"
#include "document/CGDoc.h"
#include "model/CGBCategory.h"
#include "model/CGBCellRecord.h"
#include "model/CGBSubject.h"
#include "model/GradeCalculator.h"
#include "platform/AppState.h"
#include "platform/TextMeasurer.h"
#include "reports/CGBHTMLFile.h"
#include "reports/ReportGrades.h"
#include "reports/ReportKind.h"
#include "samples/SampleClasses.h"
#include "studentreports/MissingAssignmentReport.h"
#include "studentreports/ParentLetter.h"
#include "studentreports/ReportCard1.h"
#include "studentreports/ReportCard2.h"
#include "studentreports/StudentReportCard.h"
#include "studentreports/StudentReportRun.h"
#include "studentreports/SubjectReport.h"
#include "support/ClassBuilder.h"
#include "support/ReportRequests.h"
#include "support/ReportTexts.h"
#include "support/TestEnvironment.h"

#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <functional>

namespace {

std::vector<bool> UpToDate(const CGDoc& doc)
{
    std::vector<bool> flags;
    for (const auto& subject : doc.m_subjects)
        flags.push_back(subject->m_gradesUpToDate != 0);
    return flags;
}

ReportRequest CardRequest(const CGDoc& doc, int student)
{
    ReportRequest request = RequestOf(doc);
    request.subject = ReportRequest::kAllSubjects;
    request.student = student;
    return request;
}

} // namespace

// A report that reads every subject's grades only reads them: its layout and its page
// leave a class whose grades are due as it was. Whoever lays it out calculates first: the
// run over the students does, once, and a kind that reads no grades calculates nothing.
TEST(ReportGrades, LayoutsOnlyReadWhatTheRunCalculatedBefore)
{
    TestEnvironment env;
    auto doc = ClassGenerator::Generate({.students = 3, .subjects = 2, .categories = 2, .assignments = 3});
    doc->InvalidateGrades();
    const std::uint64_t changes = doc->Changes();
    const FixedWidthMeasurer font;
    const ReportKind* readers[]
        = {&StudentReportCard::Kind(), &ParentLetter::Kind(), &ReportCard1::Kind(), &ReportCard2::Kind()};
    for (const ReportKind* kind : readers) {
        SCOPED_TRACE(kind->name.toStdString());
        EXPECT_TRUE(kind->readsGrades);
        kind->layout(CardRequest(*doc, 1), font, PageMetrics());
        CGBHTMLFile page;
        kind->WritePage(page, CardRequest(*doc, 1));
        EXPECT_EQ(doc->Changes(), changes);
        EXPECT_EQ(UpToDate(*doc), std::vector<bool>(2, false));
    }

    ReportGrades::CalculateFor(*doc, MissingAssignmentReport::Kind(), RequestOf(*doc));
    EXPECT_EQ(UpToDate(*doc), std::vector<bool>(2, false)) << "a kind that reads no grades";

    StudentReportRun run(*doc, {&StudentReportCard::Kind()}, std::vector<bool>(3, true), CardRequest(*doc, 0));
    EXPECT_EQ(UpToDate(*doc), std::vector<bool>(2, true));
    const std::uint64_t calculated = doc->Changes();
    EXPECT_GT(calculated, changes);
    StudentReportRun again(*doc, {&ReportCard1::Kind()}, std::vector<bool>(3, true), CardRequest(*doc, 0));
    EXPECT_EQ(doc->Changes(), calculated) << "grades up to date are not calculated again";
}

namespace {

// The first student's first score of the current subject's first category, changed as the
// teacher types it: the class's grades are due.
void ChangeAScore(CGDoc& doc)
{
    CGBCellRecord* cell = doc.SubjectInFront()->Category(1)->Cell(0, 0);
    ASSERT_NE(cell, nullptr);
    cell->SetText(cell->m_text == QLatin1String("1") ? QStringLiteral("2") : QStringLiteral("1"));
    doc.SetModified(true, true);
}

} // namespace

// Every kind of the program, laid out after a score changed as its routes lay it out
// (ReportGrades first), shows what it shows once every grade is calculated afresh. The
// kinds that show a calculated grade are exactly those that say they read grades; the
// others show the same before the calculation and may skip it.
TEST(ReportGrades, EveryKindShowsTheGradesOfNowAndSaysWhetherItReadsThem)
{
    TestEnvironment env;
    const QStringList readers = {QStringLiteral("statistics"), QStringLiteral("student"),
        QStringLiteral("subject"), QStringLiteral("proficiency"), QStringLiteral("deficiency"),
        QStringLiteral("letter"), QStringLiteral("card1"), QStringLiteral("card2"), QStringLiteral("card")};
    const SampleClasses::Kind samples[]
        = {SampleClasses::Kind::TotalPoints, SampleClasses::Kind::Weighted, SampleClasses::Kind::StandardsBased};
    for (const ReportKind* kind : ProgramReportKinds::All()) {
        SCOPED_TRACE(kind->name.toStdString());
        EXPECT_EQ(kind->readsGrades, readers.contains(kind->name));
        for (const SampleClasses::Kind sample : samples) {
            auto doc = SampleClasses::Make(AppState::Global(), sample);
            if (!kind->OfferedTo(doc->m_standardsBased != 0))
                continue;
            SCOPED_TRACE(int(sample));
            GradeOptions options;
            options.askQuestions = false;
            GradeCalculator::CalculateAll(*doc, options);
            ChangeAScore(*doc);
            ReportRequest request = kind->allSubjects ? CardRequest(*doc, 0) : RequestOf(*doc);
            request.student = 0;
            const QString before = ReportTexts(*kind, request);
            ReportGrades::CalculateFor(*doc, *kind, request);
            const QString laidOut = ReportTexts(*kind, request);
            GradeCalculator::CalculateAll(*doc, options);
            const QString now = ReportTexts(*kind, request);
            EXPECT_EQ(laidOut.toStdString(), now.toStdString());
            EXPECT_EQ(kind->readsGrades, before != now);
        }
    }
}

namespace {

// A class of each grading system, and one whose categories drop their two lowest scores.
std::unique_ptr<CGDoc> GradedClass(int shape)
{
    if (shape < 3)
        return SampleClasses::Make(AppState::Global(), SampleClasses::Kind(shape));
    auto doc = ClassGenerator::Generate({.students = 40, .subjects = 2, .categories = 3, .assignments = 8,
        .weighted = shape == 4});
    for (const auto& subject : doc->m_subjects) {
        for (const auto& category : subject->m_categories) {
            category->m_dropLowest = 1;
            category->m_dropCount = 2;
        }
    }
    return doc;
}

QByteArray Saved(CGDoc& doc, const QString& path)
{
    EXPECT_TRUE(doc.DoSave(path));
    QFile file(path);
    EXPECT_TRUE(file.open(QIODevice::ReadOnly));
    return file.readAll();
}

} // namespace

// The cells read ahead of the first calculation a slice at a time, and the calculation run
// ahead of the teacher (as a class window does while idle after the class opened), give
// the grades the first calculation gives without: the class files written after each are
// the same, byte for byte, in every grading system, with drops, and with missing work
// excused or not, also when the teacher typed a score in a row read and in one not read
// yet while the slices were read. A report then finds the grades calculated ahead up to
// date, and the class stays unmodified.
TEST(ReportGrades, CellsReadAndGradesCalculatedAheadGiveTheSameGrades)
{
    TestEnvironment env;
    QTemporaryDir dir;
    for (int shape = 0; shape < 5; ++shape) {
        for (const bool excuse : {false, true}) {
            SCOPED_TRACE(shape * 2 + int(excuse));
            auto plain = GradedClass(shape);
            auto read = GradedClass(shape);
            auto calculated = GradedClass(shape);
            const std::vector<bool> none(plain->m_subjects.size(), false);
            for (CGDoc* doc : {plain.get(), read.get(), calculated.get()}) {
                doc->InvalidateGrades();
                doc->SetModified(false, false);
            }
            for (CGDoc* doc : {read.get(), calculated.get()}) {
                for (const auto& subject : doc->m_subjects) {
                    for (int k = 1; k < int(subject->m_categories.size()); ++k)
                        GradeCalculator::ReadScoresAhead(*subject, k, !excuse, 1);
                }
            }
            // A score typed in the first row, read, and in the last, not read yet.
            for (CGDoc* doc : {plain.get(), read.get(), calculated.get()}) {
                auto& cells = doc->m_subjects.front()->m_categories[1]->m_cells;
                ASSERT_TRUE(cells.size() > 1 && cells.front() && cells.back());
                cells.front()->SetText(QStringLiteral("1"));
                cells.back()->SetText(QStringLiteral("2"));
            }
            for (CGDoc* doc : {read.get(), calculated.get()}) {
                for (const auto& subject : doc->m_subjects) {
                    for (int k = 1; k < int(subject->m_categories.size()); ++k) {
                        while (!GradeCalculator::ReadScoresAhead(*subject, k, !excuse, 7)) { }
                    }
                }
            }
            for (CGDoc* doc : {plain.get(), read.get(), calculated.get()})
                doc->SetModified(false, false);
            EXPECT_EQ(UpToDate(*read), none) << "read, not calculated";
            for (const auto& subject : calculated->m_subjects)
                GradeCalculator::CalculateAhead(*calculated, *subject, excuse);
            EXPECT_EQ(UpToDate(*calculated), std::vector<bool>(none.size(), true));
            EXPECT_FALSE(calculated->IsModified());
            const std::uint64_t changes = calculated->Changes();
            for (CGDoc* doc : {plain.get(), read.get(), calculated.get()}) {
                ReportRequest request = RequestOf(*doc);
                request.excuseMissing = excuse;
                ReportGrades::CalculateFor(*doc, StudentReportCard::Kind(), request);
            }
            EXPECT_EQ(calculated->Changes(), changes) << "the report found the grades up to date";
            EXPECT_EQ(UpToDate(*read), std::vector<bool>(none.size(), true));
            const QByteArray expected = Saved(*plain, dir.filePath(QStringLiteral("plain.mkb")));
            EXPECT_EQ(Saved(*read, dir.filePath(QStringLiteral("read.mkb"))), expected);
            EXPECT_EQ(Saved(*calculated, dir.filePath(QStringLiteral("calculated.mkb"))), expected);
        }
    }
}

namespace {

// What a class gives the calculation to tell: a score typed in a column without maximum,
// a category that drops every score, or an empty category of weighted ones in a class never
// asked whether empty categories are excused.
enum class Finding { MissingMaximum, DropsEveryScore, EmptyCategory };

std::unique_ptr<CGDoc> ClassThatTells(Finding finding)
{
    ClassBuilder builder;
    builder.Students(3).Categories(2).Assignments(3);
    if (finding == Finding::MissingMaximum)
        builder.Maximum(1, 2, QString());
    if (finding == Finding::EmptyCategory)
        builder.Weighted({50, 50}).NoScores().Score(1, 0, 0, QStringLiteral("7"));
    auto doc = builder.Build();
    CGBCategory& category = *doc->m_subjects[0]->Category(1);
    if (finding == Finding::MissingMaximum)
        category.Cell(0, 2)->SetText(QStringLiteral("8"));
    if (finding == Finding::DropsEveryScore) {
        category.m_dropLowest = 1;
        category.m_dropCount = 3;
    }
    doc->m_excuseEmptyAsked = finding == Finding::EmptyCategory ? 0 : 1;
    doc->InvalidateGrades();
    return doc;
}

} // namespace

// Whichever route calculates first (a report's request, as the report tabs and the prints
// make it; the run over the students of the collated print, the mail and the uploads; the
// graphs), the teacher is told what the calculation found, once: the Grade Summary's
// calculation afterwards tells nothing more. A calculation stopped at a column without
// maximum says so, and the tools stop there.
TEST(ReportGrades, WhicheverRouteCalculatesFirstTellsTheTeacher)
{
    const struct {
        const char* name;
        std::function<bool(CGDoc&)> calculate;
    } routes[] = {
        {"report", [](CGDoc& doc) { return ReportGrades::CalculateFor(doc, SubjectReport::Kind(SubjectReport::Title::Deficiency), RequestOf(doc)); }},
        {"run over the students",
            [](CGDoc& doc) {
                StudentReportRun run(doc, {&ParentLetter::Kind()}, std::vector<bool>(doc.m_students.size(), true),
                    CardRequest(doc, 0));
                return !doc.m_subjects[0]->m_gradesStopped;
            }},
        {"graph", [](CGDoc& doc) { return ReportGrades::Calculate(doc, false); }},
    };
    const struct {
        Finding finding;
        const char* told;
        bool stops;
    } findings[] = {
        {Finding::MissingMaximum, "Assignments have been entered without a maximum point value", true},
        {Finding::DropsEveryScore, "The drop low scores feature has been selected", false},
        {Finding::EmptyCategory, "You have categories with no assignments entered.", false},
    };
    for (const auto& route : routes) {
        for (const auto& found : findings) {
            SCOPED_TRACE(std::string(route.name) + ": " + found.told);
            TestEnvironment env;
            auto doc = ClassThatTells(found.finding);
            EXPECT_EQ(route.calculate(*doc), !found.stops);
            ASSERT_EQ(env.prompt().Messages().size(), 1u);
            EXPECT_TRUE(env.prompt().Messages()[0].text.startsWith(QLatin1String(found.told)));
            doc->CalculateGrades(doc->m_subjects[0].get(), false);
            EXPECT_EQ(env.prompt().Messages().size(), 1u);
        }
    }
}
