#pragma once

#include "model/CategoryScores.h"
#include "model/CategoryTotals.h"
#include "model/GradeOptions.h"
#include "model/ShortText.h"

#include <QString>

#include <optional>
#include <vector>

class CGBCategory;
class CGBCellRecord;
class CGBStudentRecord;
class CGBSubject;
class ClassRecords;

// One calculation of a subject's grades: the document, the subject and its "Summary", the
// options, and the facts of every real category, read once when the run starts (each
// category's scores and its points possible). The grading systems write their results
// into the summary cells through it.
class GradeRun
{
public:
    // The subject must have a "Summary" category.
    GradeRun(ClassRecords& doc, CGBSubject& subject, const GradeOptions& options);

    ClassRecords& Doc() const { return m_doc; }
    CGBSubject& Subject() const { return m_subject; }
    const GradeOptions& Options() const { return m_options; }
    CGBCategory& Summary() const { return m_summary; }
    int CategoryCount() const { return int(m_scores.size()); }
    // Real category k, 1-based.
    CGBCategory& Category(int k) const;
    CategoryScores& Scores(int k) { return *m_scores[std::size_t(k - 1)]; }
    const PointsPossible& Possible(int k) const { return m_possible[std::size_t(k - 1)]; }
    // A student's sums for points grading in category k (noMaximumIsZero set), worked out
    // once per run: the category step and the missing-work column count the same cells.
    const StudentTotals& Totals(int k, int row);
    // A student's points in category k once excused and dropped work is taken out, as the
    // points and weighted systems count them.
    struct CountedPoints {
        StudentTotals totals; // earned and scored less the dropped work
        float possible = 0;   // points possible left
        int counted = 0;      // columns left
        int drops = 0;        // the drop count less the excused cells
        bool nothingLeft = false; // every counted column is excused or dropped
    };
    CountedPoints PointsLeft(int k, int row);
    // The same for standards-based subjects as the overall mean counts them
    // (noMaximumIsZero clear, dropped levels included). The same reading of the row gives
    // Totals, so that a standards-based run reads every cell once.
    const StudentTotals& StandardTotals(int k, int row);

    int Rows() const;
    // The student of a row; null when the row has no record.
    CGBStudentRecord* Student(int row) const { return Student(m_doc, row); }
    static CGBStudentRecord* Student(ClassRecords& doc, int row);
    static const CGBStudentRecord* Student(const ClassRecords& doc, int row);
    // A row takes part when its student exists and is not archived; archived rows keep
    // their results.
    bool Counts(int row) const { return Counts(m_doc, row); }
    static bool Counts(const ClassRecords& doc, int row);
    // The summary cell of a column and row; null when it does not exist.
    CGBCellRecord* Cell(int column, int row) const;
    // Grows the summary's cell list with empty cells to rows x columns.
    void GrowSummary(int columns) { GrowSummary(m_doc, m_summary, columns); }
    static void GrowSummary(ClassRecords& doc, CGBCategory& summary, int columns);

    // Marks the row's summary cells of an excluded category grey, or clears the marks.
    void Grey(int row, int firstColumn, int columns, bool greyed) const;

    // Result texts.
    // Leaves a cell whose text is the same alone, so that a calculation that changes
    // nothing allocates nothing. An empty text clears the cell whole (texts, value, marks).
    static void SetText(CGBCellRecord* cell, const QString& text);
    static void SetText(CGBCellRecord* cell, QLatin1StringView text);
    static void SetText(CGBCellRecord* cell, const ShortText& text) { SetText(cell, text.View()); }
    // A number with the document's decimal places; empty when it cannot be written.
    ShortText NumberText(float value) const;
    // A percent with one decimal and "%", or "???" above 9999.
    static ShortText PercentText(float percent);
    // The student's letter for the percent, "I" for a student marked incomplete, empty for 0.
    QString LetterText(int row, float percent) const;

    // Ends a category step: the class is marked modified. The latch stays as the
    // calculation set it: what the step wrote is the subject's up-to-date grades.
    void Modified() const;
    // Some category of the run drops as many scores as it has scored columns.
    bool DropsEveryScore() const;

private:
    ClassRecords& m_doc;
    CGBSubject& m_subject;
    CGBCategory& m_summary;
    GradeOptions m_options;
    std::vector<CategoryScores*> m_scores; // kept by their categories
    std::vector<PointsPossible> m_possible;
    std::vector<std::vector<std::optional<StudentTotals>>> m_totals; // per category, per row
    std::vector<std::vector<std::optional<StudentTotals>>> m_standardTotals;
};
