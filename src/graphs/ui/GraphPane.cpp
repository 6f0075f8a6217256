/*
 * Holds one finished graph: the data moved in at construction feeds the chart on screen and,
 * through Print, a second chart for the printer, so both show the same figures even when grades
 * change in between.
 */
#include "graphs/ui/GraphPane.h"

#include "graphs/ui/GraphChart.h"
#include "resources/CommandIds.h"
#include "shell/ClassWindow.h"
#include "shell/DialogRunner.h"

#include <QChartView>
#include <QPrintDialog>
#include <QPrinter>
#include <QVBoxLayout>

// m_data is declared before m_view, so Make reads the filled member, not the moved-from parameter.
GraphPane::GraphPane(GraphData data, ClassGraphs::Kind kind, ClassWindow& frame, QWidget* parent)
    : QWidget(parent)
    , m_data(std::move(data))
    , m_kind(kind)
    , m_frame(frame)
    , m_view(new QChartView(GraphChart::Make(m_data, kind), this))
    , m_commands({{.id = ID_FILE_PRINT, .run = [this] { Print(); }}})
{
    m_view->setRenderHint(QPainter::Antialiasing);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_view);
}

bool GraphPane::Print()
{
    QPrinter& printer = m_frame.Printer();
    QPrintDialog dialog(&printer, this);
    if (DialogRunner::Exec(dialog) != QDialog::Accepted)
        return false;
    return GraphChart::Print(m_data, m_kind, printer);
}
