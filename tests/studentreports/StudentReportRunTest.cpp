/*
 * Runs StudentReportRun against a made-up report kind and a made-up output, then compares the
 * outcome listed for each student with the calls made along the way. The fake layout, page and
 * delivery functions append to one shared log, so an expected log pins down the order of the calls
 * as well as which were made; a test that reads the log clears it first. In the five-student class
 * row 2 has no average and row 3 is refused by the fake kinds, so one roster can reach sent,
 * skipped and refused in a single run.
 */
#include "studentreports/StudentReportRun.h"

#include "document/CGDoc.h"
#include "model/CGBStudentRecord.h"
#include "model/CGBSubject.h"
#include "model/GradeCalculator.h"
#include "platform/TextMeasurer.h"
#include "reports/CGBHTMLFile.h"
#include "reports/ReportKind.h"
#include "support/ClassBuilder.h"
#include "support/ReportRequests.h"
#include "support/StoppingProgress.h"
#include "support/TestEnvironment.h"

#include <gtest/gtest.h>

#include <optional>
#include <stdexcept>

namespace {

using Outcome = StudentReportResults::Outcome;

// What the run and its output did, in order: "layout 1 note", "page 1", "take 1 note".
QStringList g_log;
// The row whose page throws; -1 matches no student. LoggedPage has no parameter for it and reads
// it here, so a test that sets it must put it back.
int g_throwingRow = -1;

// The layout is returned empty because these tests check when a report is laid out, not what is on
// it.
ReportLayout LoggedLayout(const ReportRequest& request, const TextMeasurer&, const PageMetrics&)
{
    g_log << QStringLiteral("layout %1").arg(request.student);
    return {};
}

// An empty string means the report can be made. A text is the reason for refusing it and comes
// back as the detail of the student's entry.
QString RefusingRow3(const ReportRequest& request)
{
    return request.student == 3 ? QStringLiteral("No note for this one.") : QString();
}

void LoggedPage(CGBHTMLFile&, const ReportRequest& request)
{
    // Thrown before the log is written, so a failed page leaves no "page" entry: with row 1
    // throwing, "take 0 note" is followed directly by "page 2".
    if (request.student == g_throwingRow)
        throw std::runtime_error("The page is too large.");
    g_log << QStringLiteral("page %1").arg(request.student);
}

// Both kinds share the same functions and differ in name and notice, so a difference in who
// receives them comes from the cut-off rule of the notice.
ReportKind NoteKind(const char* name, ReportKind::Notice notice)
{
    return ReportKind{.name = QString::fromLatin1(name),
        .scope = ReportKind::Scope::Student,
        .layout = &LoggedLayout,
        .refusal = &RefusingRow3,
        .writePage = &LoggedPage,
        .notice = notice};
}

const ReportKind& Note()
{
    // Static, because the run is given pointers to its kinds and the object must still exist while
    // it works.
    static const ReportKind kind = NoteKind("note", ReportKind::Notice::None);
    return kind;
}

const ReportKind& Deficiency()
{
    static const ReportKind kind = NoteKind("deficiency", ReportKind::Notice::Deficiency);
    return kind;
}

// Takes every report, but fails the one of `failingRow` and has nothing to send to the
// student of `unreachableRow`.
class RecordingOutput : public StudentReportOutput
{
public:
    // With Layout the run lays a report out before handing it over; with Page it writes a web page
    // instead, and LoggedPage appears in the log in place of LoggedLayout.
    Form form = Form::Layout;
    int failingRow = -1;
    int unreachableRow = -1;

    Form Takes() const override { return form; }
    const TextMeasurer* MeasurerFor(const ReportKind&) override { return &m_measurer; }
    const PageMetrics* Page() const override { return &m_page; }
    Admission Admit(const CGBStudentRecord&, int row) override
    {
        // A student turned away here costs no work: with row 2 unreachable the log has neither
        // "layout 2" nor "take 2".
        return row == unreachableRow ? Admission::NotAttempted : Admission::Attempt;
    }
    Delivery Take(const StudentReport& report) override
    {
        // Logged before the failure check, so a report that fails still shows as taken. The kind
        // is null in a run without kinds, which gives the "-".
        g_log << QStringLiteral("take %1 %2").arg(report.request.student).arg(report.kind ? report.kind->name : QStringLiteral("-"));
        if (report.request.student == failingRow)
            return {Outcome::Failed, QStringLiteral("The printer jammed.")};
        // A default Delivery counts as success and is listed as "sent".
        return {};
    }

private:
    FixedWidthMeasurer m_measurer;
    PageMetrics m_page;
};

// Five students, one assignment out of 10: averages 90%, 50%, none, 30% and 80%.
std::unique_ptr<CGDoc> FiveStudents()
{
    ClassBuilder builder;
    builder.Students(5).Categories(1).Assignments(1).NoScores().Maximum(1, 0, "10");
    // The arguments are category, row, assignment and text. Row 2 is left out on purpose: without
    // a score it has no average.
    builder.Score(1, 0, 0, "9").Score(1, 1, 0, "5").Score(1, 3, 0, "3").Score(1, 4, 0, "8");
    auto doc = builder.Build();
    GradeOptions options;
    options.askQuestions = false;
    // The averages have to exist before a run weighs a notice against its cut-off.
    GradeCalculator::Calculate(*doc, *doc->SubjectInFront(), options, false);
    // The class's own cut-off, which applies when a run is not given another with SetCutoff.
    doc->m_reports.deficiencyCutoff = 60;
    return doc;
}

// Each entry as "row outcome detail", the row from the student's name.
QStringList Listed(const StudentReportResults& results)
{
    // Indexed by the numeric value of the outcome, so the order must follow the enumerators of
    // Outcome.
    static const char* const kOutcomes[] = {"sent", "refused", "skipped", "failed", "not attempted"};
    QStringList entries;
    for (const StudentReportResults::Entry& entry : results.Entries()) {
        // The three digits after "Student" count from 1: "004" gives row 3.
        const int row = entry.name.mid(7, 3).toInt() - 1;
        entries << QStringLiteral("%1 %2%3%4")
                       .arg(row)
                       .arg(QLatin1String(kOutcomes[int(entry.outcome)]))
                       .arg(entry.detail.isEmpty() ? QString() : QStringLiteral(" ") + entry.detail)
                       .arg(entry.withoutAverage ? QStringLiteral(" (no average)") : QString());
    }
    return entries;
}

} // namespace

// The run decides once who receives each report and hands each report on as it is laid
// out, one at a time: the results list every student in roster order, whatever became of
// them; a stop leaves the rest not attempted.
TEST(StudentReportRun, DecidesOnceAndListsEveryStudentInOrder)
{
    TestEnvironment env;
    const auto doc = FiveStudents();
    const std::vector<bool> all(5, true);
    const QString refused = QStringLiteral("3 refused No note for this one.");
    const struct {
        const char* test;
        // With several kinds a ticked student gets one entry for each kind, but a student not
        // ticked gets a single entry for the whole run.
        std::vector<const ReportKind*> kinds;
        std::vector<bool> chosen;
        std::optional<float> cutoff;
        bool cutoffByChoice;
        // -1 switches each of these off: no row has that number, and a negative stopAfter creates
        // no progress object.
        int failingRow, unreachableRow, stopAfter;
        QStringList results;
        QStringList log;
    } cases[] = {
        {"every student; the refused one named with its reason", {&Note()}, all, std::nullopt, false, -1, -1, -1,
            {"0 sent", "1 sent", "2 sent", refused, "4 sent"},
            {"layout 0", "take 0 note", "layout 1", "take 1 note", "layout 2", "take 2 note", "layout 4", "take 4 note"}},
        // 90% and 80% are above the class's 60, the third has no average; the fourth is
        // refused before its notice is weighed.
        {"a notice at the class's cut-off", {&Deficiency()}, all, std::nullopt, false, -1, -1, -1,
            {"0 skipped above the cut-off of 60%", "1 sent", "2 skipped no average (no average)", refused,
                "4 skipped above the cut-off of 60%"},
            {"layout 1", "take 1 deficiency"}},
        {"a notice at a cut-off typed", {&Deficiency()}, all, 85.0f, false, -1, -1, -1,
            {"0 skipped above the cut-off of 85%", "1 sent", "2 skipped no average (no average)", refused, "4 sent"},
            {"layout 1", "take 1 deficiency", "layout 4", "take 4 deficiency"}},
        {"a notice to the students ticked from its cut-off", {&Deficiency()}, {false, true, true, true, false},
            std::nullopt, true, -1, -1, -1,
            {"0 not attempted above the cut-off of 60%", "1 sent", "2 sent", refused, "4 not attempted above the cut-off of 60%"},
            {"layout 1", "take 1 deficiency", "layout 2", "take 2 deficiency"}},
        {"students not chosen", {&Note()}, {true, false, true, false, true}, std::nullopt, false, -1, -1, -1,
            {"0 sent", "1 not attempted not ticked", "2 sent", "3 not attempted not ticked", "4 sent"},
            {"layout 0", "take 0 note", "layout 2", "take 2 note", "layout 4", "take 4 note"}},
        {"an output that fails one student and cannot reach another", {&Note()}, all, std::nullopt, false, 1, 2, -1,
            {"0 sent", "1 failed The printer jammed.", "2 not attempted", refused, "4 sent"},
            {"layout 0", "take 0 note", "layout 1", "take 1 note", "layout 4", "take 4 note"}},
        {"stopped at the third student", {&Note()}, all, std::nullopt, false, -1, -1, 2,
            {"0 sent", "1 sent", "2 not attempted stopped", "3 not attempted stopped", "4 not attempted stopped"},
            {"layout 0", "take 0 note", "layout 1", "take 1 note"}},
        {"each student's collated reports together", {&Note(), &Deficiency()}, {true, true, false, true, false},
            std::nullopt, false, -1, -1, -1,
            {"0 sent", "0 skipped above the cut-off of 60%", "1 sent", "1 sent", "2 not attempted not ticked", refused, refused,
                "4 not attempted not ticked"},
            {"layout 0", "take 0 note", "layout 1", "take 1 note", "layout 1", "take 1 deficiency"}},
    };
    for (const auto& c : cases) {
        // The log is shared by all cases, and entries left by the previous one would spoil the
        // comparison.
        g_log.clear();
        StudentReportRun run(*doc, c.kinds, c.chosen, RequestOf(*doc));
        if (c.cutoff)
            run.SetCutoff(*c.cutoff);
        // Here the ticks outrank the cut-off: the ticked row 2 is sent its notice although it has
        // no average, while unticked rows are listed as not attempted, with the cut-off as the
        // reason.
        if (c.cutoffByChoice)
            run.LeaveCutoffToChoice();
        RecordingOutput output;
        output.failingRow = c.failingRow;
        output.unreachableRow = c.unreachableRow;
        std::optional<StoppingProgress> progress;
        if (c.stopAfter >= 0)
            progress.emplace(c.stopAfter);
        // A null progress means that nothing can stop the run. With stopAfter 2, rows 0 and 1 are
        // delivered and the rest are listed as stopped.
        const StudentReportResults results = run.Deliver(output, progress ? &*progress : nullptr);
        EXPECT_EQ(Listed(results), c.results) << c.test;
        EXPECT_EQ(g_log, c.log) << c.test;
        // A failed or refused student does not change how the run ended; only the stop does.
        EXPECT_EQ(results.RunEnd(), c.stopAfter >= 0 ? StudentReportResults::End::Stopped : StudentReportResults::End::Done)
            << c.test;
    }
}

// The lists a results window shows keep the order of the run: the refused and the failed
// interleaved as met; the decisions are known before anything goes out.
TEST(StudentReportRun, ListsAndDecisionsForTheResultsAndTheWarnings)
{
    TestEnvironment env;
    const auto doc = FiveStudents();
    StudentReportRun run(*doc, {&Deficiency()}, std::vector<bool>(5, true), RequestOf(*doc));
    // No average lies above 100, so the students who drop out are row 2, without an average, and
    // row 3, refused. That leaves the three counted below.
    run.SetCutoff(100);
    ASSERT_TRUE(run.Decide(nullptr));
    EXPECT_EQ(run.Receiving(), 3);
    const StudentReportResults decided = run.Decided();
    EXPECT_EQ(decided.WithoutAverage(), QStringList{doc->m_students[2]->GetName()});
    EXPECT_EQ(decided.RefusalMessage(),
        QStringLiteral("These reports were not printed:\n") + doc->m_students[3]->GetName() + QStringLiteral(": No note for this one."));

    RecordingOutput output;
    output.failingRow = 1;
    // Delivery follows the decisions already made; the failure of row 1 is new, as it arises in
    // the output.
    const StudentReportResults results = run.Deliver(output, nullptr);
    const auto name = [&doc](int row) { return doc->m_students[std::size_t(row)]->GetName(); };
    EXPECT_EQ(results.Successful(), (QStringList{name(0), name(4)}));
    EXPECT_EQ(results.Unsuccessful(), (QStringList{name(1), name(3)}));
    // A student skipped for want of an average is listed here too, not among the unsuccessful.
    EXPECT_EQ(results.NotAttempted(), QStringList{name(2)});
    // Row 3 comes after row 1 in the roster, so its refusal replaces the printer failure as the
    // last problem.
    EXPECT_EQ(results.LastProblem(), QStringLiteral("No note for this one."));

    // Stopped while deciding: nothing is decided.
    StudentReportRun stopped(*doc, {&Note()}, std::vector<bool>(5, true), RequestOf(*doc));
    StoppingProgress progress(2);
    EXPECT_FALSE(stopped.Decide(&progress));
    // The students weighed before the stop are dropped as well, so a half-made decision cannot be
    // taken for a whole one.
    EXPECT_EQ(stopped.Receiving(), 0);
}

// An output of pages gets each report's web page; a page that cannot be made fails its
// student with the reason and the run goes on. A run without kinds hands the output each
// admitted student, with nothing laid out and nothing refused.
TEST(StudentReportRun, PagesAndRunsWithoutKinds)
{
    TestEnvironment env;
    const auto doc = FiveStudents();
    g_log.clear();
    g_throwingRow = 1;
    RecordingOutput pages;
    pages.form = StudentReportOutput::Form::Page;
    // Three choices for five students: the rows beyond the end of the list count as not ticked.
    const StudentReportResults written
        = StudentReportRun(*doc, {&Note()}, {true, true, true}, RequestOf(*doc)).Deliver(pages, nullptr);
    g_throwingRow = -1;
    EXPECT_EQ(Listed(written),
        (QStringList{"0 sent", "1 failed The page is too large.", "2 sent", "3 not attempted not ticked", "4 not attempted not ticked"}));
    EXPECT_EQ(g_log, (QStringList{"page 0", "take 0 note", "page 2", "take 2 note"}));

    g_log.clear();
    RecordingOutput message;
    message.unreachableRow = 0;
    const StudentReportResults sent
        = StudentReportRun(std::vector<bool>(5, true), RequestOf(*doc)).Deliver(message, nullptr);
    // Row 3 is sent this time, because the refusal belongs to the kinds and this run has none.
    EXPECT_EQ(Listed(sent), (QStringList{"0 not attempted", "1 sent", "2 sent", "3 sent", "4 sent"}));
    EXPECT_EQ(g_log, (QStringList{"take 1 -", "take 2 -", "take 3 -", "take 4 -"}));
}
