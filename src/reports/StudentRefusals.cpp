/*
 * Asks a report kind whether it refuses a request and collects the refusals of existing students
 * for one closing message.
 */
#include "reports/StudentRefusals.h"

#include "document/CGDoc.h"
#include "model/CGBStudentRecord.h"
#include "reports/ReportKind.h"
#include "reports/ReportRequest.h"

bool StudentRefusals::Reports(const ReportKind& kind, const ReportRequest& request)
{
    const QString refusal = kind.RefusalOf(request);
    if (refusal.isEmpty())
        return true;
    const bool inClass = request.doc && request.student >= 0 && request.student < int(request.doc->m_students.size());
    const CGBStudentRecord* student = inClass ? request.doc->m_students[std::size_t(request.student)].get() : nullptr;
    // Both texts go into one arg() call, so a "%2" inside a name is not replaced.
    if (student)
        m_lines << QStringLiteral("%1: %2").arg(student->GetName(), refusal);
    return false;
}

// Without refusals this is the heading alone, so check Empty() first.
QString StudentRefusals::Message() const
{
    return QStringLiteral("These reports were not printed:\n") + m_lines.join(QLatin1Char('\n'));
}
