#include "tools/ReportPage.h"

#include "document/CGDoc.h"
#include "reports/CGBHTMLFile.h"
#include "reports/ReportGrades.h"
#include "reports/ReportKind.h"
#include "reports/ReportKinds.h"
#include "reports/ReportRequest.h"
#include "tools/ReportToolOptions.h"
#include "tools/ToolRun.h"

#include <algorithm>

namespace {

std::vector<const ReportKind*> PageKinds()
{
    std::vector<const ReportKind*> kinds;
    const std::vector<const ReportKind*>& all = ReportKinds::All();
    std::copy_if(all.begin(), all.end(), std::back_inserter(kinds), [](const ReportKind* kind) { return kind->WritesPage(); });
    return kinds;
}

// A page lists the students in class order whatever the screen's order, so the page takes
// no --sort or --rank.
unsigned PageChoices()
{
    return ReportToolOptions::Of(PageKinds()) & ~unsigned(ReportKind::kOrder);
}

} // namespace

QString ReportPage::Synopsis()
{
    return QStringLiteral("KIND IN OUT.html [--subject S] [--category K --column C] [--numbers] [--student N] "
                          "[--from YYYY-MM-DD --to YYYY-MM-DD] [--today YYYY-MM-DD]");
}

QString ReportPage::Help()
{
    const unsigned choices = PageChoices();
    return QStringLiteral("Writes the web page of a report of the class file IN to OUT.html, byte for byte the page\n"
                          "that the report's Web Page command saves. KIND names the report:\n")
        + ReportToolOptions::KindLines(PageKinds()) + QStringLiteral("Options:\n")
        + ReportToolOptions::Help(ReportToolOptions::ValueOptions(choices) + ReportToolOptions::Flags(choices))
        + QStringLiteral("\nWhen the options name nothing the report can show (for the assignment report, no\n"
                         "assignment) the run stops at the report's message, such as \"Please select an\n"
                         "assignment\" (exit 3), and writes nothing.");
}

int ReportPage::Run(ToolRun& run)
{
    const unsigned choices = PageChoices();
    if (!run.Parse(ReportToolOptions::ValueOptions(choices), ReportToolOptions::Flags(choices))
        || run.Positional().size() != 3)
        return run.Usage();
    const ReportKind* kind = ReportToolOptions::Find(PageKinds(), run.Positional()[0]);
    if (!kind)
        return run.Usage();
    ReportRequest request;
    int failure = ToolRun::Failed;
    const auto doc = ReportToolOptions::Open(run, run.Positional()[1], request, failure);
    if (!doc)
        return failure;
    if (!ReportGrades::CalculateFor(*doc, *kind, request.excuseMissing))
        return run.Stop();
    if (const QString refusal = kind->RefusalOf(request); !refusal.isEmpty())
        return StopAt(run, refusal);
    CGBHTMLFile html;
    kind->WritePage(html, request);
    return run.Write(run.Positional()[2], html.FileBytes());
}
