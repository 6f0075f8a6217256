#pragma once

#include "document/CGDoc.h"
#include "model/CGBStudentRecord.h"
#include "reports/CGBHTMLFile.h"
#include "reports/ReportKind.h"
#include "reports/ReportRequest.h"

// A student report page of about 4 KB, for the benchmarks that mail or post one page per
// student: the student's name over a table of 40 rows.
inline void WriteBenchStudentPage(CGBHTMLFile& html, const ReportRequest& request)
{
    html.WriteLines(request.doc->m_students[std::size_t(request.student)]->GetName());
    html.BeginTable(600, CGBHTMLFile::AlignLeft, 1, 2);
    for (int row = 0; row < 40; ++row) {
        html.BeginRow(CGBHTMLFile::AlignLeft);
        html.WriteCell(QStringLiteral("Assignment %1").arg(row), CGBHTMLFile::AlignLeft, 0, 2);
        html.WriteCell(QString::number(request.student * 7 % 100), CGBHTMLFile::AlignRight, 0, 2);
        html.EndRow();
    }
    html.EndTable();
}

// The page's report kind: one page per student, mailed under the student's name and
// posted by Upload Student Reports.
inline const ReportKind& BenchStudentKind()
{
    static const ReportKind kind = [] {
        ReportKind made;
        made.name = QStringLiteral("student");
        made.scope = ReportKind::Scope::Student;
        made.allSubjects = true;
        made.writePage = &WriteBenchStudentPage;
        made.pageName = [](const ReportRequest& request) {
            return QString(request.doc->m_students[std::size_t(request.student)]->GetName())
                       .replace(QStringLiteral(", "), QStringLiteral("_"))
                + QStringLiteral("_Report.html");
        };
        made.webPosts = {{.upload = ReportKind::Upload::StudentReports, .title = QStringLiteral("Student Report"), .page = 2}};
        return made;
    }();
    return kind;
}
