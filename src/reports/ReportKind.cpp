/*
 * Answers whether a class is offered a kind of report and which upload posts it, and writes its
 * web page. The questions build on each other: SubjectChoice asks PostedBy, which first asks
 * OfferedTo, so a kind refused to a class has no post or button there either.
 */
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

const ReportKind::WebPost* ReportKind::PostedBy(Upload upload, bool standardsBased) const
{
    if (!WritesPage() || !OfferedTo(standardsBased))
        return nullptr;
    for (const WebPost& post : webPosts) {
        // The first fitting post wins, so the order of webPosts counts when two fit. The pointer
        // returned leads into that vector and holds only while the vector is unchanged.
        if (post.upload == upload && GradingOffersTo(post.grading, standardsBased))
            return &post;
    }
    return nullptr;
}

const ReportKind::Choice* ReportKind::SubjectChoice(bool standardsBased) const
{
    const WebPost* post = PostedBy(Upload::SubjectReports, standardsBased);
    return post && post->choice.place > 0 ? &post->choice : nullptr;
}

QString ReportKind::RefusalOf(const ReportRequest& request) const
{
    return refusal ? refusal(request) : QString();
}

void ReportKind::WritePage(CGBHTMLFile& html, const ReportRequest& request) const
{
    // writePage is called without a test, so ask WritesPage first.
    html.BeginPage();
    writePage(html, request);
    html.EndPage();
}
