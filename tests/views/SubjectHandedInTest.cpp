#include "bench/ClassGenerator.h"
#include "document/CGDoc.h"
#include "exchange/ExportClass.h"
#include "exchange/ExportFileNames.h"
#include "graphs/ClassGraphs.h"
#include "graphs/ScoreCurve.h"
#include "model/CGBCategory.h"
#include "model/CGBCellRecord.h"
#include "model/CGBGradeConverter.h"
#include "model/CGBStudentRecord.h"
#include "model/CGBSubject.h"
#include "seating/ClassroomModel.h"
#include "seating/SeatOrders.h"
#include "seating/SeatRandom.h"
#include "seating/SeatScore.h"
#include "seating/SeatingReset.h"
#include "support/TestEnvironment.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

namespace {

// Math in front, its scores all empty; Reading behind it, whose first column (maximum 10)
// holds 10, 9, 7 and 4 and whose top letter is "Q". The grades of both are calculated.
std::unique_ptr<CGDoc> MathInFront()
{
    auto doc = ClassGenerator::Generate(
        {.students = 4, .subjects = 2, .categories = 1, .assignments = 1, .attendanceMarks = 0});
    doc->m_info.className = QStringLiteral("Algebra");
    doc->m_excuseEmptyAsked = 1;
    const QStringList scores[] = {{"", "", "", ""}, {"10", "9", "7", "4"}};
    const char* const names[] = {"Math", "Reading"};
    for (std::size_t s = 0; s < 2; ++s) {
        CGBSubject& subject = *doc->m_subjects[s];
        subject.m_name = QLatin1String(names[s]);
        CGBCategory& category = *subject.Category(1);
        category.HeaderCell(1, 0)->SetText(QStringLiteral("10"));
        for (int row = 0; row < 4; ++row) {
            CGBCellRecord& cell = *category.Cell(row, 0);
            cell.ClearResult(); // no curve, no mark
            cell.SetText(scores[s][row]);
        }
    }
    doc->m_subjects[1]->m_gradeScale[0]->Set(QStringLiteral("Q"), 97.5f);
    doc->ShowSubject(*doc->m_subjects[0]);
    doc->CalculateAllSubjects();
    return doc;
}

// Every cell text of the subject, its summary's included.
QStringList Texts(const CGBSubject& subject)
{
    QStringList texts;
    for (const CGBCategory* category : subject.m_categories) {
        for (const auto& cell : category->m_cells)
            texts.append(cell ? cell->m_text : QStringLiteral("(none)"));
    }
    return texts;
}

// The title and the groups of a graph (the first value of each).
QString Shown(const GraphData& data)
{
    QStringList parts{data.title};
    for (int i = 0; i < data.Count(); ++i)
        parts.append(data.labels[i] + QLatin1Char('=') + QString::number(data.Value(i)));
    return parts.join(QLatin1Char('|'));
}

// A classroom of the class on a small screen, its seats showing the subject's summary.
std::unique_ptr<ClassroomModel> Classroom(CGDoc& doc, CGBSubject& subject)
{
    SeatingReset::ResetSeats(doc, 4, 6);
    auto classroom = std::make_unique<ClassroomModel>(doc, ClassroomScreen{600, 345, -16, 16});
    classroom->InitSeats(&subject);
    return classroom;
}

// The score and grade shown on the seat of the fourth student (4 of 10 in Reading).
QString SeatTexts(const ClassroomModel& classroom, const CGDoc& doc)
{
    const ClassroomSeat& seat = *classroom.SeatOfStudent(doc.m_students[3]);
    return seat.scoreText + QLatin1Char('|') + seat.gradeText;
}

} // namespace

// Each operation of the graphs, the score curve, the seating chart and the exports works on
// the subject its caller hands it, not on the one the class shows, and leaves that one as
// it was.
TEST(SubjectHandedIn, OperationsWorkOnTheSubjectGivenWhileAnotherIsInFront)
{
    using Run = std::function<QString(CGDoc&, CGBSubject&)>;
    struct Case {
        const char* operation;
        Run run;
        std::string expected;
    };
    const Case cases[] = {
        {"class graph", [](CGDoc& doc, CGBSubject& s) { return Shown(ClassGraphs::ClassData(doc, &s)); },
            "Algebra - Reading|B=1|C=1|F=1|Q=1"},
        {"assignment graph",
            [](CGDoc& doc, CGBSubject& s) { return Shown(ClassGraphs::AssignmentData(doc, &s, 1, 0)); },
            "Algebra \nCategory 1 - Assignment 1 of Category 1|B=1|C=1|F=1|Q=1"},
        {"progress graph",
            [](CGDoc& doc, CGBSubject& s) { return Shown(ClassGraphs::StudentData(doc, &s, 1, 3)); },
            "Student0004, Pat \nCategory 1|A1=40"},
        {"curve distribution",
            [](CGDoc& doc, CGBSubject& s) { return ScoreCurve(doc, &s, 1, 0).Distribution(false); },
            "Uncurved Distribution:  B:  25.0%;  C:  25.0%;  F:  25.0%;  Q:  25.0%."},
        // The curve calculates the grades of the subject it curved.
        {"curve applied",
            [](CGDoc& doc, CGBSubject& s) {
                ScoreCurve(doc, &s, 1, 0).Apply(0.5);
                return ClassGraphs::SummaryLetter(doc, &s, 3);
            },
            "C"},
        {"seat summaries", [](CGDoc& doc, CGBSubject& s) { return SeatTexts(*Classroom(doc, s), doc); },
            "40.0%|F"},
        {"seat scores",
            [](CGDoc& doc, CGBSubject& s) {
                auto classroom = Classroom(doc, s);
                classroom->ShowAssignment(&s, 1, 0);
                return classroom->Title() + QLatin1Char('|') + SeatTexts(*classroom, doc);
            },
            "Assignment 1 of Category 1|4|"},
        {"letter typed on a seat",
            [](CGDoc& doc, CGBSubject& s) {
                const auto typed = SeatScore::CheckTypedChar(
                    &s, doc.m_students[0].get(), s.Category(1)->Cell(0, 0), QLatin1Char('Q'));
                return typed == SeatScore::Typed::Accept ? QStringLiteral("accepted")
                                                         : QStringLiteral("refused");
            },
            "accepted"},
        {"groups by ability",
            [](CGDoc& doc, CGBSubject& s) {
                auto classroom = Classroom(doc, s);
                SeatRandom random{1};
                const bool grouped = SeatOrders(*classroom, random).GroupByAbility(&s, [] { return 2; });
                return grouped ? QStringLiteral("grouped") : QStringLiteral("refused");
            },
            "grouped"},
        {"export file name",
            [](CGDoc& doc, CGBSubject& s) { return ExportFileNames::Summary(ExportClass::Of(doc, &s)); },
            "Algebra  Reading  Summary.csv"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.operation);
        TestEnvironment env;
        auto doc = MathInFront();
        CGBSubject& math = *doc->m_subjects[0];
        const QStringList mathBefore = Texts(math);
        EXPECT_EQ(c.run(*doc, *doc->m_subjects[1]).toStdString(), c.expected);
        EXPECT_EQ(doc->SubjectInFront(), &math);
        EXPECT_EQ(Texts(math), mathBefore);
    }
}
