#include "document/CGDoc.h"
#include "model/CGBCategory.h"
#include "model/CGBStudentRecord.h"
#include "model/CGBSubject.h"
#include "platform/AppState.h"
#include "reports/ReportGrades.h"
#include "reports/ReportKind.h"
#include "reports/ReportKinds.h"
#include "reports/ReportRequest.h"
#include "studentreports/ParentLetter.h"
#include "support/ClassBuilder.h"
#include "support/ReportTexts.h"
#include "support/TestEnvironment.h"

#include <gtest/gtest.h>

namespace {

// Every text of a student that a kind puts out for a request: its layout's items, its web
// page and the page's file name, and its refusal.
QString NameTexts(const ReportKind& kind, const ReportRequest& request)
{
    QStringList texts { kind.RefusalOf(request), ReportTexts(kind, request) };
    if (kind.pageName)
        texts << kind.pageName(request);
    return texts.join(QLatin1Char('\n'));
}

std::unique_ptr<CGDoc> EvesClass(bool archived)
{
    auto doc = ClassBuilder().Students(3).Categories(2).Assignments(3).Build();
    CGBStudentRecord& eve = *doc->m_students[1];
    eve.m_name = QStringLiteral("Evans, Eve");
    eve.SetArchived(archived);
    return doc;
}

} // namespace

// Every report of one student names an archived student as she is named when not archived,
// "Eve Evans", in its layout, its page, the page's file name and its refusal: the archive
// mark of the stored name never leaves the program. The same class with Eve not archived
// shows the same names.
TEST(ArchivedStudentName, EveryKindNamesTheStudentWithoutTheArchiveMark)
{
    TestEnvironment env;
    int named = 0;
    for (const ReportKind* kind : ReportKinds::All()) {
        if (!kind->OfferedTo(false)
            || (kind->scope != ReportKind::Scope::Student && !kind->Takes(ReportKind::kStudent)))
            continue;
        SCOPED_TRACE(kind->name.toStdString());
        for (const bool archived : { true, false }) {
            auto doc = EvesClass(archived);
            ReportRequest request = ReportRequest::For(
                *doc, kind->allSubjects ? ReportRequest::kAllSubjects : 0, AppState::Global());
            request.student = 1;
            request.firstDay = QDate(2024, 9, 1);
            request.lastDay = QDate(2024, 9, 30);
            ReportGrades::CalculateFor(*doc, *kind, request);
            const QString texts = NameTexts(*kind, request);
            EXPECT_FALSE(texts.contains(QLatin1Char('@')));
            named += texts.contains(QLatin1String("Eve")) ? 1 : 0;
        }
    }
    EXPECT_GT(named, 16);

    // The letter refused for a subject that lost her row in its Summary names her too.
    for (const bool archived : {true, false}) {
        auto doc = EvesClass(archived);
        ReportRequest request = ReportRequest::For(*doc, ReportRequest::kAllSubjects, AppState::Global());
        request.student = 1;
        doc->m_subjects[0]->m_selectedForReports = 1;
        ReportGrades::CalculateFor(*doc, ParentLetter::Kind(), request);
        ASSERT_TRUE(doc->m_subjects[0]->Category(0)->DeleteStudentRows(1, 2));
        EXPECT_EQ(ParentLetter::Kind().RefusalOf(request),
            QStringLiteral("The letter to the parents of Eve Evans was not printed or saved: the grades of Subject "
                           "could not be calculated."));
    }
}
