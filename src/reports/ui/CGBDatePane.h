#pragma once

#include "reports/ui/ReportFont.h"

#include <QWidget>

// The line of a report's header that shows today's date ("%B %d, %Y"), drawn at each
// paint in the report's font and colour. A printed page draws the date itself
// (ReportPainter::PaintDate).
class CGBDatePane : public QWidget
{
public:
    explicit CGBDatePane(QWidget* parent = nullptr);

    void SetReportFont(const ReportFont& font);
    // The text last drawn.
    const QString& Text() const { return m_text; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    ReportFont m_font;
    QString m_text;
};
