#include "reports/ReportKind.h"

#include "reports/CGBHTMLFile.h"

bool ReportKind::OfferedTo(bool standardsBased) const
{
    switch (grading) {
    case Grading::Traditional:
        return !standardsBased;
    case Grading::StandardsBased:
        return standardsBased;
    case Grading::All:
        break;
    }
    return true;
}

QString ReportKind::RefusalOf(const ReportRequest& request) const
{
    return refusal ? refusal(request) : QString();
}

void ReportKind::WritePage(CGBHTMLFile& html, const ReportRequest& request) const
{
    html.BeginPage();
    writePage(html, request);
    html.EndPage();
}
