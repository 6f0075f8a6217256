#pragma once

#include "platform/TextMeasurer.h"
#include "reports/CGBHTMLFile.h"
#include "reports/ReportKind.h"
#include "reports/ReportRequest.h"

#include <QStringList>

// Everything a kind shows of a request: the texts of its layout (at a fixed-width font) and
// its web page.
inline QString ReportTexts(const ReportKind& kind, const ReportRequest& request)
{
    const FixedWidthMeasurer font;
    const ReportLayout layout = kind.layout(request, font, PageMetrics());
    QStringList texts;
    for (const auto* items : { &layout.header, &layout.body }) {
        for (const CGBTextCell& item : *items)
            texts << item.DrawnLines();
    }
    if (kind.WritesPage()) {
        CGBHTMLFile page;
        kind.WritePage(page, request);
        texts << QString::fromUtf8(page.FileBytes());
    }
    return texts.join(QLatin1Char('\n'));
}
