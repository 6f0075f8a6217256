#pragma once

#include <QString>
#include <QStringList>

#include <vector>

class CGBCategory;
class CGBCellRecord;
class CGBSubject;
class CGDoc;

// The score-curving tool over one assignment column: each student's score as entered,
// the scores a curve factor gives (curved = M - (M - score) x factor, M the maximum
// points, never below 0), the letter-grade distribution before and after, and writing
// the curved scores into the column or putting the scores as entered back.
class ScoreCurve
{
public:
    static const QString kSelectAssignment;

    struct Row {
        int row = 0;          // the student's row in the class
        QString name;         // as stored, "Last, First"
        bool hasCell = false; // the student has a cell in the column
        QString uncurved;     // the score as entered, as the column shows it
        float value = -1;     // its number; -1 when empty or not numeric
        QString curved;       // the score the last curve gave; empty before one
    };

    // The example factors the tool shows beside the curve.
    static const std::vector<double>& ExampleFactors();

    // The subject is the caller's (the one the class shows; null for none); category: element
    // of its categories (1 = the first real one); column from 0.
    ScoreCurve(CGDoc& doc, CGBSubject* subject, int category, int column);

    bool IsValid() const { return m_category != nullptr; }
    QString AssignmentName() const;
    QString MaximumText() const;
    float Maximum() const { return m_maximum; }
    // The rows ranked by score, highest first; empty and letter scores last.
    const std::vector<Row>& Rows() const { return m_rows; }
    bool RoundToWholes() const { return m_roundToWholes; }
    void SetRoundToWholes(bool on);

    // The text a factor gives a score of the maximum: one decimal, or a whole number when
    // rounding; a score that is not a number is kept as it stands.
    static QString CurvedText(const QString& uncurved, float value, float maximum, double factor, bool wholes);
    // A row's score at an example factor, always with one decimal.
    QString ExampleText(const Row& row, double factor) const;
    // Works the curve out for every row; a factor of 0 (empty or not a number) shows
    // nothing new.
    void Display(double factor);
    bool HasCurve() const { return m_curved; }

    // "Uncurved Distribution:  A:  50.0%;  B:  ..." over the scores as entered, or over
    // the curved scores. Cells with no score yet and excused scores are left out (an
    // empty cell is not a score of 0 percent), and a letter score counts under its own
    // letter when it is a letter of the scale (not as 0 percent).
    QString Distribution(bool curved) const;

    // Curve Assignment: the curve of the factor is written into the column's numeric
    // scores, each cell keeping its score as entered (curving again starts from it); the
    // class is marked modified and its grades calculated again. The number of scores
    // written; 0 when the factor is 0.
    int Apply(double factor);
    // Restore Assignment: every curved cell gets back its score as entered, which it
    // keeps, and the curve of factor 1 is shown and written: each score in the tool's
    // number format (95 becomes 95.0, or 95 when rounding), unless that format would
    // change it (7.25 or 85% stay as entered). When a score changed, the class is marked
    // modified and its grades calculated again. The number of curved cells put back.
    int Restore();
    static constexpr double kRestoreFactor = 1;

private:
    void ReadRows();
    CGBCellRecord* CellOf(int row) const;
    static void WriteCurved(CGBCellRecord& cell, const QString& curved);
    // The letter a score (its number, -1 for none) counts under in a distribution; empty
    // when it counts under none.
    QString LetterOf(const QString& text, float value) const;
    void Recalculate();

    CGDoc& m_doc;
    // The subject whose grades a curve calculates again.
    CGBSubject* m_subject = nullptr;
    CGBCategory* m_category = nullptr;
    int m_column = 0;
    float m_maximum = 0;
    bool m_roundToWholes = false;
    bool m_curved = false;
    std::vector<Row> m_rows;
};
