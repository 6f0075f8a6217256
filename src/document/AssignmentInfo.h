#pragma once

#include <QString>

// What the Assignment Information dialog shows and edits for one assignment column: the
// assignment record's texts, the ID and maximum-points header texts, and the column's
// statistics (shown only, each with one decimal).
struct AssignmentInfo {
    QString date;
    QString description;
    QString id;
    QString average;
    QString high;
    QString low;
    QString privateInfo;
    QString stdDeviation;
    QString weight;
    QString maxPoints;
    QString reportText;
};
