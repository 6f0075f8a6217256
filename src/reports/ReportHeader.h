#pragma once

#include "reports/ReportLayout.h"

#include <QString>

class CGBHTMLFile;
class CGBSubject;
class CGDoc;
struct AppState;

// The texts of the lines every report starts with.
struct ReportHeader {
    QString school;
    QString date; // today, "%B %d, %Y"
    QString className;
    QString termName;
    QString subject; // shown only by the subject-report family
    QString teacher;
    QString phone;
    bool subjectLine = false;

    // The class's texts, the subject's name, the program's teacher and school names and
    // today's date by its clock.
    static ReportHeader FromClass(const CGDoc& doc, const CGBSubject* subject, const AppState& app);

    // A report with its header items laid out at the line height: school (when set), the
    // date, a blank line, class, term, subject (family only), teacher and phone; the body
    // starts one and a half lines below the last.
    ReportLayout Start(int lineHeight) const;
    // The same lines on a web page: school (when set), date, class, term, teacher and
    // phone, each a line of its own.
    void WriteLines(CGBHTMLFile& html) const;

    bool operator==(const ReportHeader&) const = default;
};
