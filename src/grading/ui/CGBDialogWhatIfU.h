#pragma once

#include <QDialog>

class CGDoc;
class QLabel;
class QLineEdit;
class QVBoxLayout;

// "What If?" for a subject graded by total points: the current student's name, the point
// value of the next assignment and the overall percent wanted; Calculate writes the points
// needed under them, DONE closes. The weighted dialog adds a choice of category.
class CGBDialogWhatIfU : public QDialog
{
    Q_OBJECT
public:
    // Controls are named after these ids.
    enum : int {
        IDC_WHATIF_STUDENT = 1007,
        IDC_WHATIF_CALCULATE = 1093,
        IDC_WHATIF_POINTS = 1094,
        IDC_WHATIF_RESULT = 1095,
        IDC_WHATIF_TARGET = 1096,
    };

    explicit CGBDialogWhatIfU(CGDoc& doc, QWidget* parent = nullptr);

    // Checks the inputs and shows the points needed, or the message that stops it.
    void OnCalculate();

protected:
    // The category the assignment goes to (1-based); 0 when the dialog asks for none.
    virtual int ChosenCategory() const { return 0; }
    virtual bool Weighted() const { return false; }
    // Whether the class has a current student to answer for.
    bool HasStudent() const;
    // Where a subclass adds its rows: between the inputs and the result.
    QVBoxLayout* Body() const { return m_body; }
    CGDoc& Document() const { return m_doc; }

private:
    CGDoc& m_doc;
    QLineEdit* m_points;
    QLineEdit* m_target;
    QLabel* m_result;
    QVBoxLayout* m_body;
};
