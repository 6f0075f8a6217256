#pragma once

#include "reports/ReportLayout.h"
#include "reports/ui/ReportFont.h"

#include <QAbstractScrollArea>

class CGBDatePane;

// Shows a laid-out report: a white page 450 pixels wide, scrolled over its content
// height, the header items, the date pane and the body items (page-break markers are
// skipped). The pane draws the list it is given; a report is laid out again by making a
// new layout, never by the pane.
class CGBReportPane : public QAbstractScrollArea
{
public:
    static constexpr int kPageWidth = 450;

    explicit CGBReportPane(const ReportFont& font, QWidget* parent = nullptr);

    const ReportFont& Font() const { return m_font; }
    // Measures of the report font, for the layouts.
    FontMeasurer Measurer() const { return FontMeasurer(m_font.font); }

    void SetLayout(ReportLayout layout, bool secondLanguage = false);
    const ReportLayout& Layout() const { return m_layout; }
    bool SecondLanguage() const { return m_secondLanguage; }

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void scrollContentsBy(int dx, int dy) override;

private:
    void UpdateScrollBars();
    void PlaceDatePane();

    ReportFont m_font;
    ReportLayout m_layout;
    bool m_secondLanguage = false;
    CGBDatePane* m_datePane = nullptr;
};
