// The verb that writes a report's web page as its Web Page command does.

#include "document/CGDoc.h"
#include "reports/AssignmentReport.h"
#include "reports/CGBHTMLFile.h"
#include "reports/ReportHeader.h"
#include "tools/ReportToolOptions.h"
#include "tools/ToolRun.h"

namespace {

// The page lists the students in class order whatever the screen's order, so the page
// takes no --sort or --rank.
const QStringList kValueOptions = {QStringLiteral("subject"), QStringLiteral("category"), QStringLiteral("column"),
    QStringLiteral("today")};
const QStringList kFlags = {QStringLiteral("numbers")};

int Page(ToolRun& run)
{
    if (!run.Parse(kValueOptions, kFlags) || run.Positional().size() != 3)
        return run.Usage();
    const QString kind = run.Positional()[0];
    if (kind != QLatin1String("assignment"))
        return run.Usage();
    ReportRequest request;
    int failure = ToolRun::Failed;
    const auto doc = ReportRequest::Open(run, run.Positional()[1], request, failure);
    if (!doc)
        return failure;

    const AssignmentReport report(*doc, request.assignment);
    if (!report.IsValid())
        return StopAt(run, AssignmentReport::kSelectAssignment);
    CGBHTMLFile html;
    html.BeginPage();
    report.WriteHtml(html, ReportHeader::FromClass(*doc));
    html.EndPage();
    return run.Write(run.Positional()[2], html.FileBytes());
}

const ToolVerbRegistration page({QStringLiteral("page"),
    QStringLiteral("KIND IN OUT.html [--subject S] [--category K --column C] [--numbers] [--today YYYY-MM-DD]"),
    QStringLiteral("Writes the web page of a report of the class file IN to OUT.html, byte for byte the page\n"
                   "that the report's Web Page command saves. KIND names the report:\n"
                   "  assignment     the Assignment Report of one assignment\n"
                   "Options:\n")
        + ReportRequest::Help(kValueOptions + kFlags)
        + QStringLiteral("\nWhen the category or column names no assignment the run stops at\n"
                         "\"Please select an assignment\" (exit 3) and writes nothing."),
    &Page});

} // namespace
