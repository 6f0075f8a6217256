#pragma once

#include "studentreports/StudentReportResults.h"

#include <QString>
#include <QStringList>

class CGBHTMLFile;
class CGBStudentRecord;
class TextMeasurer;
struct PageMetrics;
struct ReportKind;
struct ReportLayout;
struct ReportRequest;

// One student's report as a run hands it to its output, laid out in the form the output
// takes; `kind` is null in a run without kinds (the same message for every student).
struct StudentReport {
    const ReportKind* kind = nullptr;
    const ReportRequest& request;
    const CGBStudentRecord& student;
    const ReportLayout* layout = nullptr; // Form::Layout
    const CGBHTMLFile* page = nullptr;    // Form::Page
};

// Where a run over the students sends each report its student receives: a print job, a
// mail message to the parents, a post to the web service. The run decides who receives;
// the output keeps the rules that are its own (an address or web ID to send to) and says
// what became of each report.
class StudentReportOutput
{
public:
    virtual ~StudentReportOutput() = default;

    // What the output takes: a layout for the page (print), the report's web page, or
    // nothing laid out (a run without kinds).
    enum class Form { Layout, Page };
    virtual Form Takes() const = 0;
    // The font measures and page a layout is made for (Form::Layout).
    virtual const TextMeasurer* MeasurerFor(const ReportKind&) { return nullptr; }
    virtual const PageMetrics* Page() const { return nullptr; }

    // The student's name as the results list it.
    virtual QString Listed(const CGBStudentRecord& student) const;
    // Whether the output tries the chosen student of the row at all: Attempt, or
    // NotAttempted (nothing to send to), or EndRun (the teacher chose to stop: the run ends
    // without results).
    enum class Admission { Attempt, NotAttempted, EndRun };
    virtual Admission Admit(const CGBStudentRecord&, int /*row*/) { return Admission::Attempt; }
    // Why the output has nothing to send the student's report to (no address), as the
    // results give it beside the name; empty when it has.
    virtual QString Unreachable(const CGBStudentRecord&) const { return QString(); }

    // What became of one report: sent or failed, with the failure's message; the addresses
    // it went to, and the parts that failed though it went, listed as unsuccessful.
    struct Delivery {
        StudentReportResults::Outcome outcome = StudentReportResults::Outcome::Sent;
        QString detail{};
        QStringList sentTo{};
        QStringList partsFailed{};
    };
    virtual Delivery Take(const StudentReport& report) = 0;
    // True once the output can take nothing more (a service that stopped answering): the
    // students left are not attempted.
    virtual bool Closed() const { return false; }
};
