#pragma once

#include "reports/ReportKind.h"

#include <QString>

// The three reports of a student that Upload and Delete from Web post and take off one
// student at a time, in one table keyed by the report: the upload whose kinds' pages it
// posts (ReportKind::Upload), the title a delete finds its pages by, and both commands'
// texts.
class WebStudentReports
{
public:
    enum class Report { StudentReports, ReportCards, AttendanceReports };

    struct Commands {
        Report report;
        ReportKind::Upload upload;
        QString (*title)();
        const char* uploadCaption;
        const char* uploadProgress;
        const char* deleteCaption;
        const char* deleteProgress;
        bool deleteAsks; // a student without the page is asked about before the next
    };

    static const Commands& Of(Report report);
};
