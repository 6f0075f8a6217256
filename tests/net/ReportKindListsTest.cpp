// Email Student Reports, the web uploads and Print Collated Reports list the report kinds
// whose descriptors say they belong there, and nothing else decides it.

#include "catalog/ProgramReportKinds.h"
#include "document/CGDoc.h"
#include "net/mail/ReportMail.h"
#include "net/web/WebReportTitles.h"
#include "net/web/WebUploads.h"
#include "reports/CGBHTMLFile.h"
#include "reports/CollatedReports.h"
#include "reports/ReportKind.h"
#include "reports/ReportKinds.h"
#include "support/ClassBuilder.h"

#include <gtest/gtest.h>

namespace {

using Upload = ReportKind::Upload;

QStringList Names(const std::vector<const ReportKind*>& kinds)
{
    QStringList names;
    for (const ReportKind* kind : kinds)
        names << kind->name;
    return names;
}

QStringList Mailed(const CGDoc& doc)
{
    QStringList mailed;
    for (const ReportMail::Offered& offered : ReportMail::OfferedKinds(doc))
        mailed << offered.kind->name + QStringLiteral(": ") + offered.title;
    return mailed;
}

// The kind an upload posts in a class of the grading, as its command finds it; for Upload
// Subject Reports, the kind of the button at the place.
const ReportKind* UploadKind(Upload upload, int place, bool standardsBased)
{
    switch (upload) {
    case Upload::StudentReports:
        return WebUploads::KindOf(WebUploads::Reports::StudentReports, standardsBased);
    case Upload::ReportCards:
        return WebUploads::KindOf(WebUploads::Reports::ReportCards, standardsBased);
    case Upload::AttendanceReports:
        return WebUploads::KindOf(WebUploads::Reports::AttendanceReports, standardsBased);
    case Upload::SubjectReports:
        for (const ReportKind* kind : WebUploads::SubjectKinds(standardsBased)) {
            if (kind->SubjectChoice(standardsBased)->place == place)
                return kind;
        }
        return nullptr;
    case Upload::AssignmentInfo:
        return WebUploads::AssignmentInfoKind(standardsBased);
    }
    return nullptr;
}

void WriteNote(CGBHTMLFile& html, const ReportRequest&)
{
    html.WriteLines(QStringLiteral("A note"));
}

class ReportKindListsTest : public ::testing::Test
{
protected:
    ~ReportKindListsTest() override { ReportKinds::Install(nullptr); }

    std::unique_ptr<CGDoc> m_traditional = ClassBuilder().Students(1).Build();
    std::unique_ptr<CGDoc> m_standards = [] {
        auto doc = ClassBuilder().Students(1).Build();
        doc->m_standardsBased = true;
        return doc;
    }();
};

// What the three lists offered when each kept its own list of names: none of it drops and
// the order the teacher sees stays.
TEST_F(ReportKindListsTest, TheProgramsKindsAreOfferedWhereTheyAlwaysWere)
{
    const QStringList mailed = {QStringLiteral("student: Student Report"), QStringLiteral("letter: Parent Letter"),
        QStringLiteral("missing: Missing Assignments"), QStringLiteral("deficiency: Deficiency Report"),
        QStringLiteral("proficiency: Proficiency Report")};
    EXPECT_EQ(Mailed(*m_traditional), mailed);
    EXPECT_EQ(Mailed(*m_standards), mailed);
    EXPECT_EQ(Names(CollatedReports::Offered()), (QStringList{QStringLiteral("card1"), QStringLiteral("card2"),
                                                     QStringLiteral("student"), QStringLiteral("letter"),
                                                     QStringLiteral("missing")}));

    // Each upload's kind, and the title it posts under: the one its delete looks for.
    const QString name = QStringLiteral("Algebra");
    struct Row {
        Upload upload;
        int place; // the button of Upload Subject Reports
        bool standardsBased;
        const char* kind;
        QString title; // the title the delete looks for
        bool named;    // the page's title names its subject or category
        int page;
    };
    const Row rows[] = {
        {Upload::StudentReports, 0, false, "student", WebReportTitles::StudentReport(), false, 2},
        {Upload::StudentReports, 0, true, "student", WebReportTitles::StudentReport(), false, 2},
        {Upload::ReportCards, 0, false, "card1", WebReportTitles::ReportCard(), false, 2},
        {Upload::ReportCards, 0, true, "student", WebReportTitles::ReportCard(), false, 2},
        {Upload::AttendanceReports, 0, false, "attendance", WebReportTitles::AttendanceReport(), false, 1},
        {Upload::AttendanceReports, 0, true, "attendance", WebReportTitles::AttendanceReport(), false, 1},
        {Upload::SubjectReports, 1, false, "subject", QStringLiteral("Subject Report - Algebra"), true, 2},
        {Upload::SubjectReports, 2, false, "missing", QStringLiteral("Missing Assignment Report"), false, 0},
        {Upload::SubjectReports, 3, false, "deficiency", QStringLiteral("Deficiency Report - Algebra"), true, 2},
        {Upload::SubjectReports, 4, true, "proficiency", QStringLiteral("Proficiency Report - Algebra"), true, 2},
        {Upload::AssignmentInfo, 0, false, "assignment-info", WebReportTitles::AssignmentInformation(name), true, 0},
        {Upload::AssignmentInfo, 0, true, "assignment-info", WebReportTitles::AssignmentInformation(name), true, 0},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.kind);
        const ReportKind* kind = UploadKind(row.upload, row.place, row.standardsBased);
        ASSERT_NE(kind, nullptr);
        EXPECT_EQ(kind->name, QLatin1String(row.kind));
        const ReportKind::WebPost* post = kind->PostedBy(row.upload, row.standardsBased);
        ASSERT_NE(post, nullptr);
        EXPECT_EQ(row.named ? post->title + QStringLiteral(" - ") + name : post->title, row.title);
        EXPECT_EQ(post->page, row.page);
        if (row.upload == Upload::SubjectReports) {
            EXPECT_EQ(WebReportTitles::SubjectReport(*kind, row.standardsBased, name), row.title);
        }
    }
    // The buttons of Upload Subject Reports and Delete Web Report, with each dialog's label,
    // in either grading.
    for (const bool standardsBased : {false, true}) {
        QStringList buttons;
        for (const ReportKind* kind : WebUploads::SubjectKinds(standardsBased)) {
            const ReportKind::Choice* choice = kind->SubjectChoice(standardsBased);
            buttons << QStringLiteral("%1 %2: %3 / %4").arg(choice->place).arg(kind->name, choice->uploadLabel, choice->deleteLabel);
        }
        EXPECT_EQ(buttons, (QStringList{QStringLiteral("1 subject: Subject Report / Student Report"),
                               QStringLiteral("2 missing: Missing Assignments / Missing Assignments"),
                               QStringLiteral("3 deficiency: Deficiency Report / Deficiency Report"),
                               QStringLiteral("4 proficiency: Proficiency Report / Proficiency Report")}))
            << standardsBased;
    }
    // The standards-based report card is printed, never posted.
    EXPECT_NE(UploadKind(Upload::ReportCards, 0, true)->name, QStringLiteral("card"));
}

// A kind whose descriptor says it is mailed, uploaded and collated is offered by all three
// with nothing else changed: no list names it.
TEST_F(ReportKindListsTest, AKindThatSaysSoIsMailedUploadedAndCollated)
{
    const ReportKind note{
        .name = QStringLiteral("note"),
        .scope = ReportKind::Scope::Student,
        .writePage = &WriteNote,
        .mail = {.place = 6, .title = QStringLiteral("Progress Note")},
        .collate = {.place = 6, .title = QStringLiteral("Progress Note")},
        .webPosts = {{.upload = Upload::StudentReports, .title = QStringLiteral("Progress Note"), .page = 2},
            {.upload = Upload::SubjectReports,
                .choice = {.place = 2, .uploadLabel = QStringLiteral("Note"), .deleteLabel = QStringLiteral("Note")},
                .title = QStringLiteral("Progress Note"), .page = 2}},
    };
    std::vector<const ReportKind*> kinds = {&note};
    kinds.insert(kinds.end(), ProgramReportKinds::All().begin(), ProgramReportKinds::All().end());
    ReportKinds::Install(&kinds);

    const QStringList mailed = Mailed(*m_traditional);
    ASSERT_EQ(mailed.size(), 6);
    EXPECT_EQ(mailed.back(), QStringLiteral("note: Progress Note"));
    const std::vector<const ReportKind*> collated = CollatedReports::Offered();
    ASSERT_EQ(collated.size(), 6u);
    EXPECT_EQ(collated.back(), &note);
    EXPECT_EQ(WebUploads::KindOf(WebUploads::Reports::StudentReports, false), &note);
    EXPECT_EQ(WebUploads::KindOf(WebUploads::Reports::StudentReports, true), &note);
    // Installed first, it takes its button from the kind the program places there; the
    // buttons stay in the order of their places.
    const QStringList buttons = {QStringLiteral("subject"), QStringLiteral("note"), QStringLiteral("deficiency"),
        QStringLiteral("proficiency")};
    EXPECT_EQ(Names(WebUploads::SubjectKinds(false)), buttons);
    EXPECT_EQ(WebReportTitles::SubjectReport(note, false, QStringLiteral("Algebra")), QStringLiteral("Progress Note - Algebra"));

    // Without the fields it is in none of them.
    const ReportKind plain{.name = QStringLiteral("note"), .scope = ReportKind::Scope::Student, .writePage = &WriteNote};
    kinds.front() = &plain;
    EXPECT_EQ(Mailed(*m_traditional).size(), 5);
    EXPECT_EQ(CollatedReports::Offered().size(), 5u);
    EXPECT_EQ(WebUploads::KindOf(WebUploads::Reports::StudentReports, false)->name, QStringLiteral("student"));
    EXPECT_EQ(WebUploads::SubjectKinds(false)[1]->name, QStringLiteral("missing"));
}

} // namespace
