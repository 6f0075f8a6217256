#pragma once

#include "graphs/ClassGraphs.h"
#include "shell/CommandSet.h"

#include <QWidget>

class ClassWindow;
class QChartView;

// A graph in the class window's second view: its data is worked out once when the pane
// is made and drawn as a chart; the graph bar's Print prints it on the window's printer.
class GraphPane : public QWidget, public CommandTarget
{
    Q_OBJECT
public:
    GraphPane(GraphData data, ClassGraphs::Kind kind, ClassWindow& frame, QWidget* parent = nullptr);

    const GraphData& Data() const { return m_data; }
    ClassGraphs::Kind Kind() const { return m_kind; }
    QChartView* ChartView() const { return m_view; }

    // CommandTarget: File > Print and the bar's Print, run as a command of the pane's set.
    bool Handles(int id) const override { return m_commands.Handles(id); }
    void Run(int id) override { m_commands.Run(id); }
    CommandState State(int id) const override { return m_commands.State(id); }

    // Prints the graph after the print dialog; false when cancelled or not printed.
    bool Print();

private:
    GraphData m_data;
    ClassGraphs::Kind m_kind;
    ClassWindow& m_frame;
    QChartView* m_view;
    CommandSet m_commands;
};
