#include "reports/ReportKind.h"

#include "reports/CGBHTMLFile.h"

namespace {

bool GradingOffersTo(ReportKind::Grading grading, bool standardsBased)
{
    switch (grading) {
    case ReportKind::Grading::Traditional:
        return !standardsBased;
    case ReportKind::Grading::StandardsBased:
        return standardsBased;
    case ReportKind::Grading::All:
        break;
    }
    return true;
}

} // namespace

bool ReportKind::OfferedTo(bool standardsBased) const
{
    return GradingOffersTo(grading, standardsBased);
}

const ReportKind::WebPost* ReportKind::PostedBy(Upload upload, int choice, bool standardsBased) const
{
    if (!WritesPage() || !OfferedTo(standardsBased))
        return nullptr;
    for (const WebPost& post : webPosts) {
        if (post.upload == upload && post.choice == choice && GradingOffersTo(post.grading, standardsBased))
            return &post;
    }
    return nullptr;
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
