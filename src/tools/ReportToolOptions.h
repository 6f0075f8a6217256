#pragma once

#include "reports/AssignmentReport.h"

#include <QString>
#include <QStringList>

#include <memory>

class CGDoc;
class ToolRun;

// The report choices that the developer programs (marklow-tool page, marklow-print) take
// as options, and the one place that reads them.
struct ReportRequest {
    AssignmentReportOptions assignment;
    bool selectedStudentOnly = false; // student information of one student
    int student = 0;                  // 0-based

    // The options a report run accepts; `extra` adds a program's own value options.
    static QStringList ValueOptions(const QStringList& extra = {});
    static QStringList Flags();
    // The lines of a help text that describe the given options.
    static QString Help(const QStringList& options);

    // Reads the options after Parse and prepares the class as the report command would:
    // the chosen subject current, today's date fixed when given, the grades calculated.
    // False after a usage line.
    static bool Read(ToolRun& run, CGDoc& doc, ReportRequest& request);
    // Opens the class file and reads the options into the request; null after a failure
    // or usage line, with the exit code in `failure`.
    static std::unique_ptr<CGDoc> Open(ToolRun& run, const QString& path, ReportRequest& request, int& failure);
};

// Stops a run at the message the teacher would have seen: shown through the run's prompt
// (stderr), exit code 3.
int StopAt(ToolRun& run, const QString& message);
