/*
 * Compares the students the service lists for the web class with those of the open class, and
 * removes the ones the teacher picks. The constructor collects the class's own students, Read
 * fetches the service's list, and the other methods work on those two sets. Read must therefore
 * come first: before it the list is empty, and OfferOthers reports that nobody is left without
 * asking.
 */
#include "net/web/WebClassStudents.h"

#include "document/CGDoc.h"
#include "model/CGBStudentRecord.h"
#include "model/FormatHelpers.h"
#include "net/web/CWebPost.h"
#include "net/web/WebCodes.h"
#include "net/web/WebSession.h"
#include "net/web/WebSteps.h"
#include "platform/AppState.h"

#include <algorithm>

using Outcome = WebSteps::Results::Outcome;

WebClassStudents::WebClassStudents(CGDoc& doc, WebSteps& steps, const WebContext& web)
    : m_doc(doc)
    , m_steps(steps)
    , m_web(web)
    , m_prompt(web.app.prompt)
{
    // Students without a web ID are left out. The set is not refreshed, so an object made before
    // the class is edited compares with the old names.
    for (const std::unique_ptr<CGBStudentRecord>& record : doc.m_students) {
        if (record && !record->GetWebId().isEmpty())
            m_own.insert({record->GetWebId(), NameFirstLast(record->NameUnmarked())});
    }
}

bool WebClassStudents::Own(const STUDENT_TYPE& student) const
{
    // Both parts must match: a listed student with the same web ID but an older name counts as
    // another student.
    return m_own.contains({student.m_webId, student.m_name});
}

bool WebClassStudents::Read(CWebPost& post)
{
    const CLASS_STUDENTS_RETURN_TYPE listed
        = post.GetClassStudents({m_web.session.webId, m_doc.m_info.webClassKey, QString()});
    m_listed.clear();
    if (listed.m_code == WebCodes::kOk) {
        m_listed = listed.m_students;
        return true;
    }
    // A class unknown to the service leaves the list empty and still counts as read, so callers go
    // on as with an empty web class.
    if (listed.m_code == WebCodes::kNoClass)
        return true;
    m_prompt.ShowAnswer({listed.m_code, listed.m_message},
        QStringLiteral("The students of the web class could not be listed, so the pages of students who left the "
                       "class or changed their name or web ID may still be on the web.\n\n")
            + listed.m_message,
        Prompt::Icon::Warning);
    return false;
}

bool WebClassStudents::OfAnotherClassFile() const
{
    // Both emptiness checks are needed: none_of is true for an empty list, so an empty web class
    // would otherwise seem to belong to another class file.
    return !m_own.isEmpty() && !m_listed.empty()
        && std::none_of(m_listed.begin(), m_listed.end(), [this](const STUDENT_TYPE& student) { return Own(student); });
}

bool WebClassStudents::OfferOthers(CWebPost& post)
{
    std::vector<STUDENT_TYPE> others;
    QStringList names;
    for (const STUDENT_TYPE& student : m_listed) {
        if (Own(student))
            continue;
        others.push_back(student);
        names << QStringLiteral("%1 (%2)").arg(student.m_name, student.m_webId);
    }
    if (others.empty())
        return true;
    const std::vector<bool> chosen = m_steps.AskRemoveStudents(names);
    WebSteps::Results removals;
    bool unanswered = false;
    for (std::size_t i = 0; i < others.size(); ++i) {
        const QString& name = names[qsizetype(i)];
        // An answer shorter than the list leaves the remaining students on the web, and after a
        // lost connection no more requests are sent.
        if (i >= chosen.size() || !chosen[i] || unanswered) {
            removals.Add(name, Outcome::NotAttempted, QStringLiteral("left on the web"));
            continue;
        }
        const STATUS_TYPE status = post.DeleteStudentClass(
            {others[i].m_webId, others[i].m_name, m_web.session.webId, m_doc.m_info.webClassKey});
        if (status.m_code == WebCodes::kOk) {
            removals.Add(name, Outcome::Sent);
            continue;
        }
        const WebSteps::Results::Entry listed = WebPrompt::Listed(name, status);
        removals.Add(listed);
        removals.SetErrorText(listed.detail);
        // A service that no longer answers is told once; the students left stay.
        unanswered = m_prompt.ShowUnanswered(status);
    }
    m_steps.ShowRemovals(removals);
    // With three others of whom two were removed this is false, whether the third was refused or
    // left by choice. WebDeletes::DeleteClass relies on that to keep the web class.
    return removals.Successful().size() == names.size();
}
