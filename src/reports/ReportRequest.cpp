/*
 * Builds the request a report is laid out from and resolves its subject index. The request keeps
 * plain pointers to the class and the profile, so both must outlive it.
 */
#include "reports/ReportRequest.h"

#include "document/CGDoc.h"
#include "model/CGBSubject.h"
#include "platform/AppState.h"
#include "reports/CustomizeReportChoice.h"

ReportRequest ReportRequest::For(const CGDoc& doc, int subject, const AppState& app)
{
    ReportRequest request;
    request.doc = &doc;
    request.subject = subject;
    request.excuseMissing = app.excuseMissingAssignments;
    request.profile = app.profile;
    // Subject() reads doc and subject, so both must be set before this line.
    request.header = ReportHeader::FromClass(doc, request.Subject(), app);
    const CustomizeReportChoice shown = CustomizeReportChoice::FromClass(doc, nullptr, app.profile);
    request.categoryAverages = shown.categoryAverages;
    request.assignmentAverages = shown.assignmentAverages;
    request.studentAverage = shown.studentAverage;
    request.letterGrade = shown.letterGrade;
    return request;
}

int ReportRequest::SubjectIndex(const CGDoc& doc, const CGBSubject* subject)
{
    for (std::size_t i = 0; i < doc.m_subjects.size(); ++i) {
        if (doc.m_subjects[i] == subject)
            return int(i);
    }
    return 0;
}

const CGBSubject* ReportRequest::Subject() const
{
    // Catches kAllSubjects (-1) as well, before the cast below could turn it into a huge index.
    if (!doc || subject < 0 || subject >= int(doc->m_subjects.size()))
        return nullptr;
    return doc->m_subjects[std::size_t(subject)];
}
