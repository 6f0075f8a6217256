#include "graphs/GraphData.h"

QString GraphData::ShownLabel(const QString& label)
{
    if (label.size() <= kLabelLength)
        return label;
    return label.left(kLabelLength - 3) + QStringLiteral("...");
}
