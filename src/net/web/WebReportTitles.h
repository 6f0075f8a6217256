#pragma once

#include <QString>

struct ReportKind;

// The titles of pages on the web service. A delete finds a page by its title: the deletes
// look for these, messages are posted under them, and report pages are posted under the
// titles their kinds' descriptors give (ReportKind::webPosts), which a test holds to these.
namespace WebReportTitles {

QString ReportCard();
QString StudentReport();
QString AttendanceReport();
// The page of one subject or category posted under a title: "title - name".
QString Named(const QString& title, const QString& name);
// The page of a subject that the kind posts through Upload Subject Reports in a class of the
// grading (its descriptor's title); empty when the kind is not posted there. A kind of
// every subject the teacher chose is posted once per student under its title alone.
QString SubjectReport(const ReportKind& kind, bool standardsBased, const QString& subjectName);
QString AssignmentInformation(const QString& categoryName);
// A message to the page the teacher chose: 0 Grades, 1 Assignments, 2 Attendance.
QString Message(int page);
// The page a message is posted to (REPORT_TYPE::m_page: 0 Assignments, 1 Attendance, 2 Grades).
int MessagePage(int page);

} // namespace WebReportTitles
