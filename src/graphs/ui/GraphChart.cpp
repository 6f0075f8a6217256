/*
 * Turns a graph's data into a Qt chart and draws it. Make chooses slices or bars by the graph's
 * kind and sets the title; Render builds a chart of its own through Make and paints it into a
 * rectangle without showing it; Print hands Render a printer's page. Screen and paper both go
 * through Make, so a change there affects both.
 */
#include "graphs/ui/GraphChart.h"

#include "shell/PrintFileTarget.h"

#include <QBarCategoryAxis>
#include <QBarSeries>
#include <QBarSet>
#include <QChart>
#include <QGraphicsScene>
#include <QPainter>
#include <QPieSeries>
#include <QPrinter>
#include <QValueAxis>

namespace {

// Keeps the order of the groups, because AddPie looks a label up by the index of its value.
QStringList ShownLabels(const GraphData& data)
{
    QStringList labels;
    for (const QString& label : data.labels)
        labels.append(GraphData::ShownLabel(label));
    return labels;
}

// The title is read as HTML. Escaping comes first and the line breaks after it, or the <br> tags
// would be escaped as well.
QString TitleOf(const GraphData& data)
{
    QString title = data.title.toHtmlEscaped().replace(QLatin1Char('\n'), QStringLiteral("<br>"));
    if (data.Count() == 0 && !data.emptyReason.isEmpty())
        title += QStringLiteral("<br><i>") + data.emptyReason.toHtmlEscaped() + QStringLiteral("</i>");
    return title;
}

void AddPie(QChart& chart, const GraphData& data)
{
    auto* series = new QPieSeries;
    const QStringList labels = ShownLabels(data);
    for (int i = 0; i < data.Count(); ++i) {
        // A label B with the value 3 gives the slice text "B (3)".
        QPieSlice* slice = series->append(QStringLiteral("%1 (%2)").arg(labels[i]).arg(data.Value(i)), data.Value(i));
        slice->setLabelVisible(true);
    }
    chart.addSeries(series);
    chart.legend()->setAlignment(Qt::AlignRight);
}

// setNames is indexed by set, so it needs a name for each of data.sets. The axis is sized from
// largest, not from the values added here.
void AddBars(QChart& chart, const GraphData& data, const QStringList& setNames, double largest)
{
    auto* series = new QBarSeries;
    for (int set = 0; set < data.sets; ++set) {
        auto* bars = new QBarSet(setNames[set]);
        for (int i = 0; i < data.Count(); ++i)
            bars->append(data.Value(i, set));
        series->append(bars);
    }
    // attachAxis needs the series and the axis to be in the same chart already, so addSeries and
    // addAxis come before it.
    chart.addSeries(series);
    auto* categories = new QBarCategoryAxis;
    categories->append(ShownLabels(data));
    chart.addAxis(categories, Qt::AlignBottom);
    series->attachAxis(categories);
    // Whole ticks only: the values are counts of students or whole percents.
    const GraphData::ValueAxis axis = GraphData::AxisFor(largest);
    auto* values = new QValueAxis;
    values->setRange(0, axis.top);
    values->setTickCount(axis.Ticks());
    values->setLabelFormat(QStringLiteral("%d"));
    chart.addAxis(values, Qt::AlignLeft);
    series->attachAxis(values);
    chart.legend()->setVisible(data.sets > 1);
}

} // namespace

QChart* GraphChart::Make(const GraphData& data, ClassGraphs::Kind kind)
{
    auto* chart = new QChart;
    chart->setTitle(TitleOf(data));
    chart->setAnimationOptions(QChart::NoAnimation);
    switch (kind) {
    case ClassGraphs::Kind::ClassPie:
    case ClassGraphs::Kind::AssignmentPie:
        AddPie(*chart, data);
        break;
    case ClassGraphs::Kind::ClassBar:
    case ClassGraphs::Kind::AssignmentBar: {
        // An empty list has no largest element to dereference, so 0 stands in for it.
        const double most = data.values.empty() ? 0 : *std::max_element(data.values.begin(), data.values.end());
        AddBars(*chart, data, {QStringLiteral("Students")}, most);
        break;
    }
    case ClassGraphs::Kind::StudentProgress:
        // A fixed 100 in place of the highest value gives the progress graph the same axis for
        // each student.
        AddBars(*chart, data, {QStringLiteral("Student"), QStringLiteral("Class Average")}, 100);
        break;
    }
    return chart;
}

void GraphChart::Render(const GraphData& data, ClassGraphs::Kind kind, QPainter& painter, const QRectF& target)
{
    // The chart is laid out at a screen size of the target's shape and scaled onto it.
    QGraphicsScene scene;
    QChart* chart = Make(data, kind);
    // The scene takes ownership of the chart and deletes it when this method ends.
    scene.addItem(chart);
    // A target of 1200 by 900 gives a layout of 900 by 675. The lower bound of 1 avoids dividing
    // by a width of zero.
    const QSizeF size(900, 900 * target.height() / std::max(1.0, target.width()));
    chart->setGeometry(QRectF(QPointF(0, 0), size));
    painter.setRenderHint(QPainter::Antialiasing);
    scene.render(&painter, target, QRectF(QPointF(0, 0), size));
}

bool GraphChart::Print(const GraphData& data, ClassGraphs::Kind kind, QPrinter& printer)
{
    PrintFileTarget file(printer);
    QPrinter& device = file.Printer();
    QPainter painter;
    if (!file.Ready() || !painter.begin(&device))
        return file.Commit(false);
    const QRectF page = device.pageLayout().paintRectPixels(device.resolution());
    // At most three quarters of the width: a page 4000 wide and 6000 high gets a chart 3000 high,
    // at the top.
    const double height = std::min(page.height(), page.width() * 0.75);
    Render(data, kind, painter, QRectF(0, 0, page.width(), height));
    // The painter is ended before Commit is entered, so the drawing is complete by then, and the
    // result of ending it decides the outcome.
    return file.Commit(painter.end());
}
