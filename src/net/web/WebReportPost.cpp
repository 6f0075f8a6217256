/*
 * Sends one page for each admitted student and turns the service's status into the outcome the run
 * lists. Admit settles whether a student is tried, Take fills a copy of the stamp and posts it,
 * and Closed then reports the flag that Take left behind.
 */
#include "net/web/WebReportPost.h"

#include "document/CGDoc.h"
#include "model/CGBStudentRecord.h"
#include "model/FormatHelpers.h"
#include "net/web/CWebPost.h"
#include "net/web/WebCodes.h"
#include "net/web/SharedWebStudents.h"
#include "reports/CGBHTMLFile.h"
#include "reports/ReportRequest.h"

#include <exception>

using Outcome = StudentReportResults::Outcome;

namespace {

// AddReport with nothing thrown past it: a client that fails is a refused page.
STATUS_TYPE PostReport(CWebPost& post, const REPORT_TYPE& report)
{
    // Both handlers return a status, so Take handles a throw like any other code that is not kOk.
    // The second one catches what does not derive from std::exception.
    try {
        return post.AddReport(report);
    } catch (const std::exception& error) {
        return {WebCodes::kServiceFailed, QString::fromLocal8Bit(error.what())};
    } catch (...) {
        return {WebCodes::kServiceFailed, QStringLiteral("The page could not be sent.")};
    }
}

} // namespace

// The document and the post are kept by reference and must outlive this object, as must the Prompt
// behind the copied WebPrompt. The stamp and suffix are copies.
WebReportPost::WebReportPost(CGDoc& doc, CWebPost& post, const WebPrompt& prompt, const REPORT_TYPE& stamp,
    const QString& listSuffix, std::optional<OnePage> page)
    : m_doc(doc)
    , m_post(post)
    , m_prompt(prompt)
    , m_stamp(stamp)
    , m_listSuffix(listSuffix)
    , m_page(std::move(page))
    , m_shared(doc)
{
}

QString WebReportPost::Listed(const CGBStudentRecord& student) const
{
    return NameFirstLast(student.NameUnmarked()) + m_listSuffix;
}

QString WebReportPost::WebIdOf(int row) const
{
    // The row must hold a student, since it is used as an index and dereferenced as it stands.
    return m_doc.m_students[std::size_t(row)]->GetWebId();
}

StudentReportOutput::Admission WebReportPost::Admit(const CGBStudentRecord& student, int row)
{
    if (!WebIdOf(row).isEmpty())
        return Admission::Attempt;
    // Asked again for each student without a web ID. When there is no prompt AskYes gives false,
    // so the run ends at the first such student.
    return m_prompt.AskYes(NameFirstLast(student.NameUnmarked())
                   + QStringLiteral(" does not have an Email Address and no report will be uploaded. Do you "
                                    "wish to post the rest of the class?"),
               Prompt::Icon::Warning)
        ? Admission::NotAttempted
        : Admission::EndRun;
}

StudentReportOutput::Delivery WebReportPost::Take(const StudentReport& report)
{
    const QString name = NameFirstLast(report.student.NameUnmarked());
    // A single page that could not be made fails here for every student, before any request goes
    // out.
    if (m_page && !m_page->made)
        return {Outcome::Failed, m_page->error.isEmpty() ? QStringLiteral("The page of %1 could not be made.").arg(name) : m_page->error};
    // Posted, the page would replace the other student's.
    if (const QString refusal = m_shared.Refusal(std::size_t(report.request.student)); !refusal.isEmpty())
        return {Outcome::Failed, refusal};
    // Works on a copy, so the stamp stays free of one student's fields when the next is posted.
    REPORT_TYPE post = m_stamp;
    post.m_studentWebId = WebIdOf(report.request.student);
    post.m_studentName = name;
    // The report's own page is read only when the run has no single page.
    post.m_body = m_page ? m_page->html : report.page->GetHtml();
    const STATUS_TYPE status = PostReport(m_post, post);
    if (status.m_code == WebCodes::kOk)
        return {};
    // A service that no longer answers is told once, not once for every student left.
    m_unanswered = m_prompt.ShowUnanswered(status);
    // A refusal by the service leaves the flag false and the run goes on; an unanswered request
    // sets it, and Closed turns true.
    const StudentReportResults::Entry listed = WebPrompt::Listed(name, status);
    return {listed.outcome, listed.detail};
}
