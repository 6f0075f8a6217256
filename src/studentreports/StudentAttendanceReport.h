#pragma once

#include "reports/ReportLayout.h"
#include "reports/ReportRequest.h"

#include <QString>

class CGBHTMLFile;
class CGBStudentRecord;
class TextMeasurer;
struct ReportKind;

// One student's attendance over the whole grading period or the days chosen (both ends
// counted): for every attendance code of the class, how many days the student has it and
// their dates. Written as a web page for posting, and shown and printed with the same lines.
class StudentAttendanceReport
{
public:
    static const QString kNoAttendance;

    explicit StudentAttendanceReport(const ReportRequest& request);
    static const ReportKind& Kind();

    bool IsValid() const { return m_student != nullptr; }
    // A range was chosen: a first and a last day.
    bool HasRange() const;
    QString FileName() const;
    ReportLayout Layout(const TextMeasurer& font, const PageMetrics& page) const;
    void WriteHtml(CGBHTMLFile& html) const;

private:
    QString TitleLine() const;
    QString RangeLine() const;

    ReportRequest m_request;
    const CGBStudentRecord* m_student = nullptr;
};
