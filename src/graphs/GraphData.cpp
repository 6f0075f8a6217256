/*
 * Shortens labels and picks round value axes for the charts.
 */
#include "graphs/GraphData.h"

#include <algorithm>
#include <cmath>

QString GraphData::ShownLabel(const QString& label)
{
    if (label.size() <= kLabelLength)
        return label;
    // Eight characters and three dots fill the eleven allowed.
    return label.left(kLabelLength - 3) + QStringLiteral("...");
}

GraphData::ValueAxis GraphData::AxisFor(double largest)
{
    constexpr int kMostSteps = 10;
    ValueAxis axis;
    const double most = std::max(1.0, std::ceil(largest));
    // Infinity would never fit into ten steps and would keep the loop running.
    if (!std::isfinite(most))
        return axis;
    // For 37, steps of 1 and 2 need 37 and 19 ticks, but 5 needs 8, so the axis ends at 40.
    for (double power = 1;; power *= 10) {
        for (const double multiple : {1.0, 2.0, 5.0}) {
            const double step = multiple * power;
            const double steps = std::ceil(most / step);
            if (steps <= kMostSteps) {
                axis.step = step;
                axis.top = steps * step;
                return axis;
            }
        }
    }
}
