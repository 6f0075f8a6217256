#include "studentreports/StudentReportRun.h"

#include "document/CGDoc.h"
#include "model/CGBStudentRecord.h"
#include "platform/JobProgress.h"
#include "reports/ReportKind.h"
#include "studentreports/CutoffNotice.h"

StudentReportRun::StudentReportRun(const ReportRequest& base)
    : m_base(base)
{
}

std::vector<CollatedReports::Entry> StudentReportRun::Plan(const ReportKind& kind, const std::vector<bool>& students)
{
    return CollatedReports::Plan({&kind}, students);
}

bool StudentReportRun::Run(const std::vector<CollatedReports::Entry>& plan, JobProgress* progress, const Take& take)
{
    m_refusals = {};
    m_withoutAverage.clear();
    if (progress)
        progress->Begin(int(plan.size()));
    for (const CollatedReports::Entry& entry : plan) {
        if (progress && !progress->Step())
            return false;
        const ReportKind& kind = *entry.kind;
        ReportRequest request = m_base;
        request.student = entry.student;
        request.subject = kind.allSubjects ? ReportRequest::kAllSubjects : m_base.subject;
        if (Receives(kind, request))
            take(kind, request);
    }
    return true;
}

bool StudentReportRun::Receives(const ReportKind& kind, const ReportRequest& request)
{
    if (!m_refusals.Reports(kind, request))
        return false;
    const CutoffNotice* notice = CutoffNotice::Of(kind);
    if (!notice || notice->Receives(request, m_cutoff.value_or(notice->Cutoff(*request.doc))))
        return true;
    double average = 0;
    if (!CutoffNotice::StudentAverage(request, average)) {
        const CGBStudentRecord* student = request.doc->m_students[std::size_t(request.student)].get();
        m_withoutAverage << (student ? student->GetName() : QString());
    }
    return false;
}
