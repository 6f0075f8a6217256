#pragma once

#include <QString>

// The titles of pages on the web service. A delete finds a page by its title: the deletes
// look for these, messages are posted under them, and report pages are posted under the
// titles their kinds' descriptors give (ReportKind::webPosts), which a test holds to these.
namespace WebReportTitles {

QString ReportCard();
QString StudentReport();
QString AttendanceReport();
// A subject report of the kind: 0 subject, 1 missing assignments, 2 deficiency,
// 3 proficiency. The missing-assignment page covers every subject the teacher chose and is
// posted once per student under a title without a subject.
QString SubjectReport(int kind, const QString& subjectName);
QString AssignmentInformation(const QString& categoryName);
// A message to the page the teacher chose: 0 Grades, 1 Assignments, 2 Attendance.
QString Message(int page);
// The page a message is posted to (REPORT_TYPE::m_page: 0 Assignments, 1 Attendance, 2 Grades).
int MessagePage(int page);

} // namespace WebReportTitles
