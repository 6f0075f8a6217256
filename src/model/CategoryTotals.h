#pragma once

#include <QString>
#include <QStringList>

#include <cstdint>
#include <vector>

// Results of the category arithmetic (CGBCategory), in single precision as the grade
// calculation computes them.

// One student's sums in one category.
struct StudentTotals {
    float earned = 0;          // points x assignment weight (levels x weight in standards totals)
    int scored = 0;            // cells with a score; standards totals: the weighted count of
                               // assessed cells, excused ones included (see excusedCount)
    float excusedPossible = 0; // maxima x weight of the excused cells
    int excusedCount = 0;
    int lateCount = 0;
};

// The points a category offers: the columns that have a maximum and at least one score.
struct PointsPossible {
    float total = 0; // maxima x assignment weight
    int count = 0;   // number of such columns
};

// What dropping a student's lowest scores took out.
struct DroppedScores {
    float earned = 0;   // the dropped points x weight, as they entered the earned points
    float possible = 0; // their maxima x weight
    float weight = 0;   // their assignment weights
    int count = 0;      // cells dropped
    int unscored = 0;   // of them, empty cells counted as zero (missing work), never among the scored
};

// Sum and number of one assignment's scores.
struct AssignmentSum {
    float sum = 0;
    int count = 0;
};

// One student's points of the progress graph, one entry per assignment shown.
struct StudentGraphData {
    std::vector<std::int16_t> scores;
    std::vector<std::int16_t> classAverages;
    QStringList assignmentIds;
};
