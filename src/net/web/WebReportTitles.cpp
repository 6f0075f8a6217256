#include "net/web/WebReportTitles.h"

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

QString SubjectReport(int kind, const QString& subjectName)
{
    switch (kind) {
    case 1:
        return QStringLiteral("Missing Assignment Report");
    case 2:
        return QStringLiteral("Deficiency Report - ") + subjectName;
    case 3:
        return QStringLiteral("Proficiency Report - ") + subjectName;
    default:
        return QStringLiteral("Subject Report - ") + subjectName;
    }
}

QString AssignmentInformation(const QString& categoryName)
{
    return QStringLiteral("Assignment Report - ") + categoryName;
}

QString Message(int page)
{
    static const std::array<const char*, 3> kPages = {"Grades", "Assignments", "Attendance"};
    return QStringLiteral("Message - ") + QLatin1String(kPages[std::size_t(page < 0 || page > 2 ? 0 : page)]);
}

int MessagePage(int page)
{
    static const std::array<int, 3> kPosted = {2, 0, 1};
    return kPosted[std::size_t(page < 0 || page > 2 ? 0 : page)];
}

} // namespace WebReportTitles
