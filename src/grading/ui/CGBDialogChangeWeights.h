#pragma once

#include "grading/CategoryWeightsStep.h"
#include "grading/GradingOptions.h"
#include "grading/ui/GradingRowDialog.h"

// "Change Category Weighting": the weight in whole percent of each category that counts.
class CGBDialogChangeWeights : public GradingRowDialog
{
public:
    explicit CGBDialogChangeWeights(const std::vector<GradingOptions::WeightRow>& rows, QWidget* parent = nullptr);

    // One percent per row, after OK.
    const std::vector<int>& Weights() const { return Numbers(); }

    // The dialog over `parent` as the weights steps ask for it; Cancel hands back nothing.
    static CategoryWeightsStep::Ask Asking(QWidget* parent);
};
