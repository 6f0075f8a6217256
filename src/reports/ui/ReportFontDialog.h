#pragma once

#include "reports/ui/ReportFont.h"

#include <optional>

class QWidget;

// The reports' Font command: the font dialog seeded with the report font, its size kept
// between 8 and 12 points, then the colour of the text. Nothing when either is cancelled;
// the caller writes the result to the profile and lays its report out again.
class ReportFontDialog
{
public:
    static constexpr int kSmallestPoints = 8;
    static constexpr int kLargestPoints = 12;

    static std::optional<ReportFont> Ask(const ReportFont& current, QWidget* parent);
    // The chosen font at a size within the limits, sized in screen pixels; an empty face
    // becomes Arial.
    static QFont Limited(QFont font);
};
