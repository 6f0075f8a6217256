/*
 * Builds the titles that act as keys for posted pages, so a changed wording here would no longer
 * match pages already on the service.
 */
#include "net/web/WebReportTitles.h"

#include "reports/ReportKind.h"

#include <array>

namespace WebReportTitles {

QString ReportCard()
{
    return QStringLiteral("Report Card");
}

QString StudentReport()
{
    return QStringLiteral("Student Report");
}

QString AttendanceReport()
{
    return QStringLiteral("Attendance Report");
}

QString Named(const QString& title, const QString& name)
{
    // "Assignment Report" with the category "Quizzes" gives "Assignment Report - Quizzes".
    return title + QStringLiteral(" - ") + name;
}

QString SubjectReport(const ReportKind& kind, bool standardsBased, const QString& subjectName)
{
    const ReportKind::WebPost* post = kind.PostedBy(ReportKind::Upload::SubjectReports, standardsBased);
    if (!post)
        return QString();
    return kind.allSubjects ? post->title : Named(post->title, subjectName);
}

QString AssignmentInformation(const QString& categoryName)
{
    return Named(QStringLiteral("Assignment Report"), categoryName);
}

QString Message(int page)
{
    static const std::array<const char*, 3> kPages = {"Grades", "Assignments", "Attendance"};
    // A page outside 0 to 2 falls back to 0, Grades.
    return QStringLiteral("Message - ") + QLatin1String(kPages[std::size_t(page < 0 || page > 2 ? 0 : page)]);
}

int MessagePage(int page)
{
    // Translates between two numberings: Grades 0 becomes 2, Assignments 1 becomes 0, Attendance 2
    // becomes 1. The fallback is Grades here too and must stay in step with Message, or title and
    // page would disagree.
    static const std::array<int, 3> kPosted = {2, 0, 1};
    return kPosted[std::size_t(page < 0 || page > 2 ? 0 : page)];
}

} // namespace WebReportTitles
