#pragma once

#include "reports/ReportLayout.h"
#include "reports/ui/ReportFont.h"
#include "reports/ui/ReportPrinter.h"
#include "shell/CommandSet.h"

#include <QAbstractScrollArea>

#include <functional>
#include <vector>

class CGBDatePane;
class QPrinter;

// Shows a laid-out report: a white page 450 pixels wide, scrolled over its content
// height, the header items, the date pane and the body items (page-break markers are
// skipped). The pane draws the list it is given; a report is laid out again by making a
// new layout, never by the pane. A pane given its report's source answers the report
// bar's Font (and Web Page where the report writes one) while it is in front; the pane of
// a class window's report answers Print as well.
class CGBReportPane : public QAbstractScrollArea, public CommandTarget
{
public:
    static constexpr int kPageWidth = 450;
    // Lays the report out at the pane's font for a page height.
    using LayoutSource = std::function<ReportLayout(const FontMeasurer&, const PageMetrics&)>;

    explicit CGBReportPane(const ReportFont& font, QWidget* parent = nullptr);

    const ReportFont& Font() const { return m_font; }
    // Measures of the report font, for the layouts.
    FontMeasurer Measurer() const { return FontMeasurer(m_font.font); }

    // A new font; the owner lays its report out again at the new measures.
    void SetReportFont(const ReportFont& font);
    void SetLayout(ReportLayout layout, bool secondLanguage = false);
    const ReportLayout& Layout() const { return m_layout; }
    bool SecondLanguage() const { return m_secondLanguage; }

    // Shows the report of a source, laid out for the default printer's page as the program
    // found it first, and lays it out again whenever the font changes.
    void SetSource(LayoutSource source);
    // Lays the source's report out again (after a change of its options).
    virtual void Relayout();
    // Prints the report laid out for the printer's page.
    bool Print(QPrinter& printer, const PrintChoice& choice);
    // The Web Page command: the name of the file written, or empty. The base pane writes
    // no page.
    virtual QString SaveAsWebPage(bool batchMode) const;
    virtual bool SavesWebPages() const { return false; }

    bool Handles(int id) const final { return m_commands.Handles(id); }
    void Run(int id) final { m_commands.Run(id); }
    CommandState State(int id) const final { return m_commands.State(id); }

protected:
    // Adds a command the pane answers, or replaces the base pane's row of its id.
    void SetCommand(CommandSet::Row row) { m_commands.Set(std::move(row)); }
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void scrollContentsBy(int dx, int dy) override;

private:
    // The body items that draw within the rows from top to bottom (report pixels).
    std::vector<CGBTextCell> BodyReaching(int top, int bottom) const;
    void UpdateScrollBars();
    void PlaceDatePane();
    // The Font command: the chosen font is kept in the profile and the report laid out in it.
    void OnReportFont();

    CommandSet m_commands;
    LayoutSource m_source;
    ReportFont m_font;
    ReportLayout m_layout;
    bool m_secondLanguage = false;
    CGBDatePane* m_datePane = nullptr;
};
