/*
 * Writes one report of a class file as a web page and supplies the usage and help text for that
 * command. The kinds that write a page decide its options: Help and Run both build their option
 * lists from PageChoices, so the help and the parser agree. Run opens the class, calculates, asks
 * for a refusal, builds the page in memory and writes it last, so a run stopped earlier leaves OUT
 * untouched.
 */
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

// Run hands this list to OpenKind too, so naming a kind that writes no page ends in the usage
// line.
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

// Fixed text, unlike Help: an option that the page kinds gain must be added here by hand.
QString ReportPage::Synopsis()
{
    return QStringLiteral("KIND IN OUT.html [--subject S] [--category K --column C] [--numbers] [--student N] "
                          "[--from YYYY-MM-DD --to YYYY-MM-DD] [--today YYYY-MM-DD]");
}

QString ReportPage::Help()
{
    const unsigned choices = PageChoices();
    const QStringList options = ReportToolOptions::ValueOptions(choices) + ReportToolOptions::Flags(choices);
    return QStringLiteral("Writes the web page of a report of the class file IN to OUT.html, byte for byte the page\n"
                          "that the report's Web Page command saves. KIND names the report:\n")
        + ReportToolOptions::KindLines(PageKinds(), options) + QStringLiteral("Options:\n") + ReportToolOptions::Help(options)
        + QStringLiteral("\nWhen the options name nothing the report can show (for the assignment report, no\n"
                         "assignment) the run stops at the report's message, such as \"Please select an\n"
                         "assignment\" (exit 3), and writes nothing.");
}

int ReportPage::Run(ToolRun& run)
{
    const unsigned choices = PageChoices();
    int failure = ToolRun::Failed;
    const std::optional<ReportToolOptions::KindRun> opened = ReportToolOptions::OpenKind(run, PageKinds(),
        ReportToolOptions::ValueOptions(choices), ReportToolOptions::Flags(choices), 3, failure);
    if (!opened)
        return failure;
    const ReportKind& kind = *opened->kind;
    if (!ReportGrades::CalculateFor(*opened->doc, kind, opened->request))
        return run.Stop();
    if (const QString refusal = kind.RefusalOf(opened->request); !refusal.isEmpty())
        return StopAt(run, refusal);
    CGBHTMLFile html;
    kind.WritePage(html, opened->request);
    // Index 2 is in range because OpenKind was told to expect exactly 3 arguments.
    return run.Write(run.Positional()[2], html.FileBytes());
}
