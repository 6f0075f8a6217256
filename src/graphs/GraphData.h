#pragma once

#include <QString>
#include <QStringList>

#include <vector>

// What one graph shows: its title, one label per group (or per point of the student
// graph) and the values, `sets` values per label one after the other. A graph without
// groups carries the reason it has none.
struct GraphData {
    // The longest label a chart prints in full; a longer one is cut and ends in "...".
    static constexpr int kLabelLength = 11;

    QString title;
    QStringList labels;
    std::vector<double> values;
    int sets = 1;
    QString emptyReason;

    int Count() const { return int(labels.size()); }
    double Value(int label, int set = 0) const { return values[std::size_t(label * sets + set)]; }
    // The label as the chart prints it.
    static QString ShownLabel(const QString& label);

    // A bar graph's value axis: from 0 to `top` in steps of `step`, every tick a whole
    // number (1, 2 or 5 times a power of ten), at most ten steps, `top` the first tick at
    // or above the largest value.
    struct ValueAxis {
        double top = 1;
        double step = 1;
        int Ticks() const { return int(top / step) + 1; }
    };
    static ValueAxis AxisFor(double largest);
};
