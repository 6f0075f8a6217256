#include "document/CGDoc.h"
#include "graphs/ScoreCurve.h"
#include "model/CGBAssignRecord.h"
#include "model/CGBCategory.h"
#include "model/CGBCellRecord.h"
#include "model/CGBStudentRecord.h"
#include "model/CGBSubject.h"
#include "model/CategoryScores.h"
#include "model/FormatHelpers.h"
#include "net/secrets/SecretBackend.h"
#include "platform/AppState.h"
#include "platform/Profile.h"
#include "platform/Prompt.h"
#include "platform/TextMeasurer.h"
#include "platform/UrlOpener.h"
#include "reports/CGBHTMLFile.h"
#include "reports/ReportGrades.h"
#include "reports/ReportKind.h"
#include "reports/ReportKinds.h"
#include "reports/ReportRequest.h"
#include "records/CGBAttendanceCategory.h"
#include "samples/SampleClasses.h"
#include "studentreports/StudentReportFigures.h"
#include "support/ClassBuilder.h"
#include "support/ClassBytes.h"
#include "support/TestEnvironment.h"

#include <gtest/gtest.h>

#include <cmath>
#include <type_traits>
#include <utility>

namespace {

// A layout holds the class as const: every record it reaches through the records' accessors
// is const, and what writes a category (the calculation's kept scores and drop marks) takes
// a category that is not.
template <typename Got>
constexpr bool kConstRecord = std::is_const_v<std::remove_pointer_t<std::remove_reference_t<Got>>>;
static_assert(kConstRecord<decltype(std::declval<const CGBSubject&>().Category(0))>);
static_assert(kConstRecord<decltype(std::declval<const CGBCategory&>().Cell(0, 0))>);
static_assert(kConstRecord<decltype(std::declval<const CGBCategory&>().HeaderCell(0, 0))>);
static_assert(kConstRecord<decltype(std::declval<const CGBCategory&>().AssignRecord(0))>);
static_assert(kConstRecord<decltype(std::declval<const CGBCellRecord&>().MaximumCell())>);
static_assert(kConstRecord<decltype(std::declval<const CGBCellRecord&>().Document())>);
static_assert(kConstRecord<decltype(std::declval<const CGBStudentRecord&>().FindAttendance({}))>);
static_assert(kConstRecord<decltype(std::declval<const CGBAttendanceCategory&>().DayColumn(0))>);
static_assert(kConstRecord<decltype(std::declval<const CGBCategory&>().Document())>);
static_assert(kConstRecord<decltype(std::declval<const CGBCategory&>().Subject())>);
static_assert(kConstRecord<decltype(std::declval<const CGBCellRecord&>().Owner())>);
static_assert(kConstRecord<decltype(std::declval<const CGBStudentRecord&>().Document())>);
template <typename Category>
concept WritesDrops = requires(Category& category, CategoryScores& scores) {
    category.KeptScores(nullptr, false);
    category.DropLowScores(0, scores, false);
};
static_assert(WritesDrops<CGBCategory> && !WritesDrops<const CGBCategory>);

// Nor does a layout write the class by another route: each write below compiles from a class
// that is not const and from none that a request holds. Through the records' lists:
using RequestedClass = std::remove_pointer_t<decltype(ReportRequest::doc)>;
template <typename Doc>
concept WritesThroughSubjects = requires(Doc& doc) {
    doc.m_subjects[0]->Category(1)->Cell(0, 0)->SetText(QString());
    doc.m_subjects[0]->m_name = QString();
};
template <typename Doc>
concept WritesThroughStudents = requires(Doc& doc) { doc.m_students[0]->SetName(QString()); };
template <typename Doc>
concept WritesThroughCategories = requires(Doc& doc) { doc.m_subjects[0]->m_categories[1]->m_name = QString(); };
template <typename Doc>
concept WritesThroughCells = requires(Doc& doc) {
    doc.m_subjects[0]->Category(1)->m_cells[0]->SetText(QString());
    doc.m_subjects[0]->Category(1)->m_headerCells[0]->SetText(QString());
    doc.m_subjects[0]->Category(1)->m_termCells[0]->SetText(QString());
    doc.m_subjects[0]->Category(1)->m_assignRecords[0]->SetDescription(QString());
};
template <typename Doc>
concept WalksToWrite = requires(Doc& doc) {
    (*doc.m_subjects.begin())->m_name = QString();
    (*doc.m_students.begin())->SetName(QString());
    doc.m_students.front()->SetName(QString());
    doc.m_students.back()->SetName(QString());
};
static_assert(std::is_const_v<RequestedClass>);
static_assert(WritesThroughSubjects<CGDoc> && !WritesThroughSubjects<RequestedClass>);
static_assert(WritesThroughStudents<CGDoc> && !WritesThroughStudents<RequestedClass>);
static_assert(WritesThroughCategories<CGDoc> && !WritesThroughCategories<RequestedClass>);
static_assert(WritesThroughCells<CGDoc> && !WritesThroughCells<RequestedClass>);
static_assert(WalksToWrite<CGDoc> && !WalksToWrite<RequestedClass>);

// through the records' back pointers to their class, subject and category, which are no
// public members to write through,
template <typename Record>
concept HasPublicBackPointer = requires(Record& record) { record.m_doc; } || requires(Record& record) {
    record.m_subject;
} || requires(Record& record) { record.m_category; };
static_assert(!HasPublicBackPointer<CGBCategory> && !HasPublicBackPointer<CGBStudentRecord>
    && !HasPublicBackPointer<CGBCellRecord>);
template <typename Doc>
concept WritesThroughBackPointers = requires(Doc& doc) {
    doc.m_subjects[0]->Category(1)->Document()->SetModified(true, true);
    doc.m_subjects[0]->Category(1)->Subject()->m_name = QString();
    doc.m_subjects[0]->Category(1)->Cell(0, 0)->Owner()->m_name = QString();
    doc.m_subjects[0]->Category(1)->Cell(0, 0)->Document()->SetModified(true, true);
    doc.m_students[0]->Document()->SetModified(true, true);
};
static_assert(WritesThroughBackPointers<CGDoc> && !WritesThroughBackPointers<RequestedClass>);

// and through the program the class was made in, its switches and services alike, which a
// class read as const does not reach at all, and which no record leads to (a record's
// class is its records, not the class document); nor through the spare records a category
// keeps, which no one outside it reaches. (A C-style cast, a reinterpret_cast or a std::bit_cast,
// which drop const unseen by the compiler, is refused by the build's source check, as a
// const_cast is.)
template <typename Doc>
concept WritesTheProgram = requires(Doc& doc) { doc.Program().teacherName = QString(); };
template <typename Doc>
concept WritesTheProfile = requires(Doc& doc) { doc.Program().profile->WriteString(QString(), QString(), QString()); };
template <typename Doc>
concept AsksTheTeacher = requires(Doc& doc) {
    doc.Program().prompt->Ask(QString(), QString(), Prompt::Icon::Question, Prompt::Buttons::YesNo);
};
template <typename Doc>
concept WritesTheKeyring = requires(Doc& doc) { doc.Program().keyring->Write(QString(), QString()); };
template <typename Doc>
concept OpensAnAddress = requires(Doc& doc) { doc.Program().urlOpener->Open(QString()); };
template <typename Doc>
concept ReachesTheProgramFromARecord = requires(Doc& doc) {
    doc.m_subjects[0]->Category(1)->Document()->Program().profile->WriteString(QString(), QString(), QString());
};
template <typename Doc>
concept AsksFromARecord = requires(Doc& doc) {
    doc.m_subjects[0]->Category(1)->Cell(0, 0)->Document()->Program().prompt->Inform(
        QString(), QString(), Prompt::Icon::Warning);
};
template <typename Doc>
concept WritesTheProgramFromAStudent
    = requires(Doc& doc) { doc.m_students[0]->Document()->Program().teacherName = QString(); };
template <typename Records>
concept LeadsToTheProgram = requires(Records& records) { records.Program(); };
static_assert(WritesTheProgram<CGDoc> && !WritesTheProgram<RequestedClass>);
static_assert(WritesTheProfile<CGDoc> && !WritesTheProfile<RequestedClass>);
static_assert(AsksTheTeacher<CGDoc> && !AsksTheTeacher<RequestedClass>);
static_assert(WritesTheKeyring<CGDoc> && !WritesTheKeyring<RequestedClass>);
static_assert(OpensAnAddress<CGDoc> && !OpensAnAddress<RequestedClass>);
// Not even a class that may write: the records' class has no way to the program.
static_assert(!ReachesTheProgramFromARecord<CGDoc> && !ReachesTheProgramFromARecord<RequestedClass>);
static_assert(!AsksFromARecord<CGDoc> && !AsksFromARecord<RequestedClass>);
static_assert(!WritesTheProgramFromAStudent<CGDoc> && !WritesTheProgramFromAStudent<RequestedClass>);
static_assert(LeadsToTheProgram<CGDoc> && !LeadsToTheProgram<ClassRecords>);
template <typename Category>
concept HasPublicSpareCells = requires(Category& category) { category.m_spareCells; };
static_assert(!HasPublicSpareCells<CGBCategory>);

const FixedWidthMeasurer kLayoutFont(7, 16);
const PageMetrics kLayoutPage = PageMetrics::FromInches(10);

// A sample class with what the reports read besides plain scores: the first category of
// every subject drops its lowest score, an assignment is curved, a student is archived
// (the calculation leaves the row alone), and the samples' excused, missing and late work
// and earlier periods.
std::unique_ptr<CGDoc> ClassWithEverything(SampleClasses::Kind kind)
{
    auto doc = SampleClasses::Make(AppState::Global(), kind);
    for (const auto& subject : doc->m_subjects) {
        CGBCategory& first = *subject->Category(1);
        first.m_dropLowest = 1;
        first.m_dropCount = 1;
    }
    ScoreCurve(*doc, doc->SubjectInFront(), 1, 0).Apply(0.8);
    doc->m_students.back()->SetArchived(true);
    doc->InvalidateGrades();
    return doc;
}

template <typename Value>
std::vector<Value> Range(bool every, int count, Value only)
{
    if (!every)
        return {only};
    std::vector<Value> values;
    for (int i = 0; i < count; ++i)
        values.push_back(Value(i));
    return values;
}

// The requests a kind is laid out for: every subject, category, assignment (the first
// two), order and student it takes, the day of the first attendance mark and the school
// year.
std::vector<ReportRequest> RequestsOf(const ReportKind& kind, const CGDoc& doc)
{
    const ReportRequest base = ReportRequest::For(doc, 0, AppState::Global());
    const int students = int(doc.m_students.size());
    const bool oneStudent = kind.scope == ReportKind::Scope::Student || kind.Takes(ReportKind::kStudent);
    const CGBStudentRecord& first = *doc.m_students.front();
    std::vector<ReportRequest> requests;
    for (const int subject : kind.allSubjects ? std::vector<int>{ReportRequest::kAllSubjects}
                                              : Range(kind.Takes(ReportKind::kSubject), int(doc.m_subjects.size()), 0)) {
        const CGBSubject& shown = *doc.m_subjects[std::size_t(subject < 0 ? 0 : subject)];
        const bool byCategory = kind.Takes(ReportKind::kAssignment) || kind.Takes(ReportKind::kCategory);
        for (const int index : Range(byCategory, shown.m_categoryCount, 0)) {
            const int category = index + 1;
            const int columns = std::min<int>(shown.Category(category)->m_columnCount, 2);
            for (const int column : Range(kind.Takes(ReportKind::kAssignment), columns, 0)) {
                for (const auto order : Range(kind.Takes(ReportKind::kOrder), 3, ReportRequest::Order::Document)) {
                    for (const int student : Range(oneStudent, students, int(ReportRequest::kAllStudents))) {
                        ReportRequest request = base;
                        request.subject = subject;
                        request.category = category;
                        request.column = column;
                        request.order = order;
                        request.student = student;
                        if (!first.m_attendance.empty())
                            request.day = first.m_attendance.front()->m_longDate;
                        request.firstDay = QDate(2024, 8, 1);
                        request.lastDay = QDate(2025, 7, 31);
                        requests.push_back(request);
                    }
                }
            }
        }
    }
    return requests;
}

// Every report kind the class is offered, laid out and its page written for each request
// above, leaves the class file byte for byte as the calculation left it; the Student
// Report's points of each category are those the calculation wrote into the Summary.
TEST(Layouts, EveryKindForEveryStudentLeavesTheClassAsItWas)
{
    TestEnvironment env;
    for (const auto sample : {SampleClasses::Kind::TotalPoints, SampleClasses::Kind::Weighted,
             SampleClasses::Kind::StandardsBased}) {
        auto doc = ClassWithEverything(sample);
        const std::vector<const ReportKind*>& kinds = ReportKinds::All();
        ReportGrades::CalculateFor(*doc, kinds, ReportRequest::For(*doc, 0, AppState::Global()));
        ClassBytes(*doc); // the first write stores the cells' widths in their stored form
        QByteArray before = ClassBytes(*doc);
        int laidOut = 0;
        for (const ReportKind* kind : kinds) {
            if (!kind->layout || !kind->OfferedTo(doc->m_standardsBased))
                continue;
            for (const ReportRequest& request : RequestsOf(*kind, *doc)) {
                if (kind->refusal && !kind->refusal(request).isEmpty())
                    continue;
                kind->layout(request, kLayoutFont, kLayoutPage);
                if (kind->WritesPage()) {
                    CGBHTMLFile page;
                    kind->writePage(page, request);
                }
                ++laidOut;
            }
            const QByteArray after = ClassBytes(*doc);
            EXPECT_TRUE(after == before) << kind->name.toStdString() << " changed class " << int(sample);
            before = after;
        }
        EXPECT_GT(laidOut, 100) << int(sample);

        for (const auto& subject : doc->m_subjects) {
            if (doc->m_standardsBased || subject->m_weighted)
                continue;
            const float precision = 0.5f * std::pow(10.0f, -float(doc->m_decimalPlaces)) + 0.001f;
            for (int student = 0; student + 1 < int(doc->m_students.size()); ++student) {
                for (int k = 1; k <= subject->m_categoryCount; ++k) {
                    const CGBCellRecord* points = subject->Category(0)->Cell(student, 3 * k);
                    ASSERT_NE(points, nullptr);
                    if (points->m_text.isEmpty() || points->m_text == QLatin1String("E"))
                        continue;
                    EXPECT_NEAR(StudentReportFigures(student, false).PointsOf(*subject, k).earned,
                        ParseFloatText(points->m_text), precision)
                        << subject->m_name.toStdString() << ", student " << student << ", category " << k;
                }
            }
        }
    }
}

// A category of five columns of 10 points that drops the two lowest scores. The student of
// row 1 has 9, 8, 7, an excused score and a missing one: missing work counted drops the
// missing one and the 7, excused drops the 7 and the 8. The others score every column.
std::unique_ptr<CGDoc> DroppingClass()
{
    ClassBuilder builder;
    builder.Students(3).Categories(1).Assignments(5).NoScores();
    for (int c = 0; c < 5; ++c) {
        builder.Maximum(1, c, QStringLiteral("10"));
        builder.Score(1, 0, c, QString::number(10 - c));
        builder.Score(1, 2, c, QString::number(6 + c % 3));
    }
    for (const auto& [c, text] : {std::pair{0, "9"}, {1, "8"}, {2, "7"}, {3, "e"}})
        builder.Score(1, 1, c, QString::fromLatin1(text));
    auto doc = builder.Build();
    CGBCategory& category = *doc->m_subjects[0]->Category(1);
    category.m_dropLowest = 1;
    category.m_dropCount = 2;
    doc->InvalidateGrades();
    return doc;
}

// Every text a kind shows of a request: its layout's items and its page, the archive mark
// of a name aside.
QStringList ReportTexts(const ReportKind& kind, const ReportRequest& request)
{
    QStringList texts;
    const ReportLayout layout = kind.layout(request, kLayoutFont, kLayoutPage);
    for (const auto* items : {&layout.header, &layout.body}) {
        for (const CGBTextCell& item : *items)
            texts << item.text;
    }
    if (kind.WritesPage()) {
        CGBHTMLFile page;
        kind.writePage(page, request);
        texts << page.GetHtml();
    }
    texts.replaceInStrings(QStringLiteral("@"), QString());
    return texts;
}

// An archived student's grades are frozen as the calculation last wrote them, and every
// report of her shows the figures of a calculation that counts her row: the same drops, with
// excused and missing work, under either missing-work switch, while laying the reports out
// leaves her class's bytes as the calculation left them.
TEST(Layouts, AnArchivedStudentsReportsShowTheDropsHerGradesLeaveOut)
{
    TestEnvironment env;
    constexpr int kArchived = 1;
    for (const bool excuseMissing : {false, true}) {
        SCOPED_TRACE(excuseMissing ? "missing work excused" : "missing work counted");
        auto counted = DroppingClass();
        auto archived = DroppingClass();
        for (CGDoc* doc : {counted.get(), archived.get()})
            ASSERT_TRUE(ReportGrades::Calculate(*doc, excuseMissing));
        archived->m_students[std::size_t(kArchived)]->SetArchived(true);
        archived->InvalidateGrades();
        ASSERT_TRUE(ReportGrades::Calculate(*archived, excuseMissing));
        ClassBytes(*archived); // the first write stores the cells' widths in their stored form
        const QByteArray before = ClassBytes(*archived);

        int compared = 0;
        for (const ReportKind* kind : ReportKinds::All()) {
            if (!kind->layout || !kind->OfferedTo(false))
                continue;
            ReportRequest request = ReportRequest::For(*counted, 0, AppState::Global());
            request.excuseMissing = excuseMissing;
            request.student = kArchived;
            if (kind->allSubjects)
                request.subject = ReportRequest::kAllSubjects;
            if (kind->refusal && !kind->refusal(request).isEmpty())
                continue;
            const QStringList expected = ReportTexts(*kind, request);
            request.doc = archived.get();
            EXPECT_EQ(ReportTexts(*kind, request), expected) << kind->name.toStdString();
            ++compared;
        }
        EXPECT_GT(compared, 8);
        EXPECT_TRUE(ClassBytes(*archived) == before);
        // The figures compared leave the drops out: of the 24 points scored, the 7 and the
        // missing score's 0 with missing work counted, the 7 and the 8 with it excused.
        const CGBSubject& subject = *archived->m_subjects[0];
        EXPECT_EQ(StudentReportFigures(kArchived, excuseMissing).PointsOf(subject, 1).earned, excuseMissing ? 9.0f : 17.0f);
    }
}

} // namespace
