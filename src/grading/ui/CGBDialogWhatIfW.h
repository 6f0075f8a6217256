#pragma once

#include "grading/ui/CGBDialogWhatIfU.h"

#include <vector>

class QRadioButton;

// "What If?" for a weighted subject: as the total-points dialog, with one radio button per
// category of the subject under "Select an Assignment Category.", scrolling when there are
// many. Without a current student it lists no categories.
class CGBDialogWhatIfW : public CGBDialogWhatIfU
{
    Q_OBJECT
public:
    // Category k's radio button is named IDC_ROW_FIRST + k - 1.
    static constexpr int IDC_ROW_FIRST = 5000;

    explicit CGBDialogWhatIfW(CGDoc& doc, QWidget* parent = nullptr);

protected:
    int ChosenCategory() const override;
    bool Weighted() const override { return true; }

private:
    std::vector<QRadioButton*> m_rows;
};
