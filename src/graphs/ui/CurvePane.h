#pragma once

#include "graphs/ScoreCurve.h"
#include "shell/CommandSet.h"

#include <QWidget>

class CGDoc;
class ClassWindow;
class QLabel;
class QLineEdit;
class QTableWidget;

// The score-curving tool in the class window's second view: the assignment, its maximum
// points, each student's score with the curve of the factor typed and of the example
// factors, and the distributions before and after. The curve bar's buttons display the
// curve, write it into the column, put the scores as entered back and switch between
// whole points and tenths.
class CurvePane : public QWidget, public CommandTarget
{
    Q_OBJECT
public:
    // A column of the window's class. category: element of the current subject's
    // categories; column from 0.
    CurvePane(ClassWindow& frame, int category, int column, QWidget* parent = nullptr);

    const ScoreCurve& Curve() const { return m_curve; }
    QLineEdit* FactorEdit() const { return m_factor; }
    QTableWidget* Table() const { return m_table; }
    QLabel* Status() const { return m_status; }

    void DisplayCurve();
    void ApplyCurve();
    void RestoreAssignment();
    void ToggleRoundToWholes();
    // File > Print: the tool as it stands, after the print dialog on the window's printer;
    // false when cancelled.
    bool Print();
    // The tool as a page: the assignment, the distributions, the rows and the scale.
    QString Html() const;

    // CommandTarget: File > Print and the curve bar's buttons but Done.
    bool Handles(int id) const override { return m_commands.Handles(id); }
    void Run(int id) override { m_commands.Run(id); }
    CommandState State(int id) const override { return m_commands.State(id); }

private:
    void SetCommands();
    double Factor() const;
    void Fill();

    ClassWindow& m_frame;
    CGDoc& m_doc;
    ScoreCurve m_curve;
    QLineEdit* m_factor;
    QLabel* m_uncurved;
    QLabel* m_curved;
    QLabel* m_status; // what Curve Assignment or Restore Assignment did last
    QTableWidget* m_table;
    CommandSet m_commands;
};
