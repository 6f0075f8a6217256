/*
 * Decides which reports the chosen students of a class receive, then makes those reports and hands
 * them to an output. The decisions are stored as one list in roster order, with a student's kinds
 * side by side, and delivery walks that list once in step with the roster. Both passes therefore
 * rely on the class keeping its rows unchanged in between. A refusal, a notice's cut-off, a
 * missing tick, a stop or a failure ends up as an entry in the results instead of breaking off the
 * run.
 */
#include "studentreports/StudentReportRun.h"

#include "document/CGDoc.h"
#include "model/CGBStudentRecord.h"
#include "model/FormatHelpers.h"
#include "platform/JobProgress.h"
#include "reports/CGBHTMLFile.h"
#include "reports/ReportGrades.h"
#include "reports/ReportKind.h"
#include "studentreports/CutoffNotice.h"

#include <algorithm>
#include <exception>

using Outcome = StudentReportResults::Outcome;

StudentReportRun::StudentReportRun(
    CGDoc& doc, std::vector<const ReportKind*> kinds, std::vector<bool> chosen, const ReportRequest& base)
    : m_kinds(std::move(kinds))
    , m_chosen(std::move(chosen))
    , m_base(base)
{
    // Null kinds must go before the grades are calculated, since the later loops dereference each
    // kind. If none is left, Deliver treats the run as one without kinds.
    std::erase(m_kinds, nullptr);
    ReportGrades::CalculateFor(doc, m_kinds, m_base);
}

StudentReportRun::StudentReportRun(std::vector<bool> chosen, const ReportRequest& base)
    : m_chosen(std::move(chosen))
    , m_base(base)
{
}

ReportRequest StudentReportRun::RequestFor(const ReportKind* kind, int student) const
{
    // The base request is copied, so one student's row or a switch to all subjects does not carry
    // over to the next report.
    ReportRequest request = m_base;
    request.student = student;
    if (kind && kind->allSubjects)
        request.subject = ReportRequest::kAllSubjects;
    return request;
}

StudentReportRun::Decision StudentReportRun::DecisionOf(const ReportKind& kind, int student) const
{
    Decision decision{&kind, student};
    const ReportRequest request = RequestFor(&kind, student);
    // The refusal comes first: a student the kind refuses may lack the rows a notice's
    // average is read from.
    decision.reason = kind.RefusalOf(request);
    if (!decision.reason.isEmpty()) {
        decision.outcome = Outcome::Refused;
        return decision;
    }
    // With the cut-off left to the ticks, a notice goes out like other kinds, but the refusal
    // above still applies.
    const CutoffNotice* notice = m_applyCutoff ? CutoffNotice::Of(kind) : nullptr;
    if (!notice)
        return decision;
    decision.reason = notice->LeftOutReason(request, CutoffOf(*notice));
    if (decision.reason.isEmpty())
        return decision;
    double average = 0;
    decision.outcome = Outcome::Skipped;
    // The average's value is not needed here; only whether one exists separates "no average yet"
    // from "on the other side of the cut-off".
    decision.withoutAverage = !CutoffNotice::StudentAverage(request, average);
    return decision;
}

float StudentReportRun::CutoffOf(const CutoffNotice& notice) const
{
    return m_cutoff.value_or(notice.Cutoff(*m_base.doc));
}

QString StudentReportRun::NotChosenReason(const StudentReportOutput& output, const CGBStudentRecord& student, int row) const
{
    if (const QString unreachable = output.Unreachable(student); !unreachable.isEmpty())
        return unreachable;
    // Ticks that started from a notice's cut-off: a student left unticked is most often on
    // the other side of it.
    for (const ReportKind* kind : m_kinds) {
        // This is the reverse of DecisionOf: the cut-off explains a missing tick only when the run
        // does not apply it itself. The first kind with a reason settles the answer.
        const CutoffNotice* notice = m_applyCutoff ? nullptr : CutoffNotice::Of(*kind);
        const QString reason = notice ? notice->LeftOutReason(RequestFor(kind, row), CutoffOf(*notice)) : QString();
        if (!reason.isEmpty())
            return reason;
    }
    return QStringLiteral("not ticked");
}

QString StudentReportRun::NobodyReachedMessage() const
{
    if (!m_decisions || Receiving() > 0)
        return QString();
    for (const Decision& decision : *m_decisions) {
        if (decision.outcome == Outcome::Skipped && !decision.withoutAverage) {
            // The dereference relies on DecisionOf, which gives the outcome Skipped only to a kind
            // that has a notice.
            const CutoffNotice& notice = *CutoffNotice::Of(*decision.kind);
            return notice.NobodyReachedMessage(CutoffOf(notice));
        }
    }
    return QString();
}

bool StudentReportRun::Decide(JobProgress* progress)
{
    std::vector<Decision> decisions;
    const CGDoc& doc = *m_base.doc;
    if (progress) {
        // One step a report of a chosen student: ticks on empty rows or past the class count for none.
        std::size_t students = 0;
        for (std::size_t student = 0; student < doc.m_students.size(); ++student)
            students += doc.m_students[student] && Chosen(student) ? 1 : 0;
        // Two kinds for three chosen students make 6 steps, matching the one Step before each
        // decision below.
        progress->Begin(int(m_kinds.size() * students));
    }
    for (std::size_t student = 0; student < doc.m_students.size(); ++student) {
        if (!doc.m_students[student] || !Chosen(student))
            continue;
        // The kinds form the inner loop so that a student's decisions lie together; Deliver
        // depends on this grouping.
        for (const ReportKind* kind : m_kinds) {
            if (progress && !progress->Step())
                return false;
            decisions.push_back(DecisionOf(*kind, int(student)));
        }
    }
    // Decisions are stored only after a full pass, so a stopped pass leaves the earlier ones, or
    // none, in place.
    m_decisions = std::move(decisions);
    return true;
}

int StudentReportRun::Receiving() const
{
    if (!m_decisions)
        return 0;
    return int(std::count_if(m_decisions->begin(), m_decisions->end(),
        [](const Decision& decision) { return decision.outcome == Outcome::Sent; }));
}

StudentReportResults StudentReportRun::Decided() const
{
    StudentReportResults decided;
    if (!m_decisions)
        return decided;
    for (const Decision& decision : *m_decisions) {
        if (decision.outcome != Outcome::Sent)
            decided.Add({m_base.doc->m_students[std::size_t(decision.student)]->NameUnmarked(), decision.outcome,
                decision.reason, decision.withoutAverage});
    }
    return decided;
}

StudentReportOutput::Delivery StudentReportRun::Hand(StudentReportOutput& output, const ReportKind* kind,
    const ReportRequest& request, const CGBStudentRecord& student)
{
    if (!kind)
        return output.Take({nullptr, request, student});
    if (output.Takes() == StudentReportOutput::Form::Layout) {
        // The layout lives only until this function returns, and the output receives its address,
        // so it has to finish with the layout inside Take. The measurer and the page must not be
        // null.
        const ReportLayout layout = kind->layout(request, *output.MeasurerFor(*kind), *output.Page());
        return output.Take({kind, request, student, &layout});
    }
    CGBHTMLFile page;
    // An exception while the page is written becomes a failed delivery for this student, and the
    // run goes on. Exceptions from the layout or from Take are not caught here.
    try {
        kind->WritePage(page, request);
    } catch (const std::exception& error) {
        const QString message = QString::fromLocal8Bit(error.what());
        return {Outcome::Failed,
            message.isEmpty() ? QStringLiteral("The page of %1 could not be made.").arg(NameFirstLast(student.NameUnmarked()))
                              : message};
    }
    return output.Take({kind, request, student, nullptr, &page});
}

void StudentReportRun::Record(StudentReportResults& results, const QString& listed,
    const StudentReportOutput::Delivery& delivery)
{
    results.Add(listed, delivery.outcome, delivery.detail);
    results.AddSentTo(delivery.sentTo);
    for (const QString& part : delivery.partsFailed)
        results.Add(part, Outcome::Failed);
}

StudentReportResults StudentReportRun::Deliver(StudentReportOutput& output, JobProgress* progress)
{
    // Without a progress object Decide cannot be stopped, so the decisions exist from here on.
    if (!m_decisions)
        Decide(nullptr);
    StudentReportResults results;
    const CGDoc& doc = *m_base.doc;
    if (progress)
        progress->Begin(int(std::count_if(doc.m_students.begin(), doc.m_students.end(), [](const auto& s) { return s != nullptr; })));
    auto decision = m_decisions->begin();
    bool stopped = false;
    for (std::size_t row = 0; row < doc.m_students.size(); ++row) {
        const CGBStudentRecord* student = doc.m_students[row];
        if (!student)
            continue;
        const auto first = decision;
        // The iterator passes this student's decisions before the checks below, so that a skipped
        // student still leaves it at the next one's first decision.
        while (decision != m_decisions->end() && decision->student == int(row))
            ++decision;
        // Once set, the flag stays set, and the short circuit then asks neither the output nor the
        // progress again.
        stopped = stopped || output.Closed() || (progress && !progress->Step());
        const QString listed = output.Listed(*student);
        // A student not chosen is listed so whether or not the run stopped before it.
        if (!Chosen(row)) {
            results.Add(listed, Outcome::NotAttempted, NotChosenReason(output, *student, int(row)));
            continue;
        }
        if (stopped) {
            results.Add(listed, Outcome::NotAttempted, StudentReportResults::kStopped);
            continue;
        }
        const StudentReportOutput::Admission admission = output.Admit(*student, int(row));
        if (admission == StudentReportOutput::Admission::EndRun) {
            // Ending here leaves the remaining students out of the results altogether, unlike a
            // stop, which still lists them.
            results.SetRunEnd(StudentReportResults::End::Ended);
            return results;
        }
        if (admission == StudentReportOutput::Admission::NotAttempted) {
            results.Add(listed, Outcome::NotAttempted, output.Unreachable(*student));
            continue;
        }
        if (m_kinds.empty())
            Record(results, listed, Hand(output, nullptr, RequestFor(nullptr, int(row)), *student));
        for (auto report = first; report != decision; ++report) {
            if (report->outcome == Outcome::Sent)
                Record(results, listed, Hand(output, report->kind, RequestFor(report->kind, int(row)), *student));
            else
                results.Add({listed, report->outcome, report->reason, report->withoutAverage});
        }
    }
    // The output may close while taking the last report, after the loop's last check, so it is
    // asked once more.
    results.SetRunEnd(stopped || output.Closed() ? StudentReportResults::End::Stopped : StudentReportResults::End::Done);
    return results;
}
