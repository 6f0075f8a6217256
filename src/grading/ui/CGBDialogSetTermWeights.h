#pragma once

#include "grading/TermWeightsStep.h"
#include "grading/ui/GradingRowDialog.h"

// "Set Term Weights": the weight of each grading period of one subject, the first two
// periods (one semester) apart from the rest.
class CGBDialogSetTermWeights : public GradingRowDialog
{
public:
    explicit CGBDialogSetTermWeights(const TermWeightsStep::Form& form, QWidget* parent = nullptr);

    // One weight per period, after OK.
    const std::vector<int>& Weights() const { return Numbers(); }

    // The dialog as the step's question: the weights on OK, none on Cancel.
    static TermWeightsStep::Ask Asking(QWidget* parent);
};
