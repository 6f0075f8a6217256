#pragma once

#include "model/CategoryTotals.h"
#include "model/CellWidthTracker.h"
#include "model/FormatHelpers.h"
#include "model/GridCharWidths.h"
#include "platform/ArchiveObject.h"
#include "platform/OwnedList.h"

#include <QString>
#include <QStringList>

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

class CGBAssignRecord;
class CGBCellRecord;
class CGBSubject;
class ClassRecords;
class CategoryScores;

// Score display of a category's grid.
enum DisplayMode : std::int16_t {
    DISPLAY_POINTS = 0,
    DISPLAY_PERCENTS = 1, // typing goes to the percent text
    DISPLAY_LETTERS = 2,
    DISPLAY_POINTS_PERCENTS = 3,
    DISPLAY_POINTS_LETTERS = 4,
};

// One assignment category of a subject: a grid of score cells, one row per student and one
// column per assignment, with two header rows (assignment ID, maximum points) and two
// assignment records per column of which the first row is used. Element 0 of a subject's
// category list is the "Summary" pseudo-category (number 1): its cells hold the computed
// summary grid and it has no header cells or assignment records.
//
// Lists are row-major: the score cell of row r and column c is m_cells[r * m_columnCount + c],
// header cell c is the ID of column c and header cell m_columnCount + c its maximum points.
// Lists read from a file may hold nulls until the document repairs them; every operation
// skips a missing cell.
class CGBCategory : public ArchiveObject
{
public:
    CGBCategory();
    ~CGBCategory() override;

    const char* ClassName() const override { return "CGBCategory"; }
    // Writing a blank copy of the class first turns the category into its blank form
    // (see PrepareBlankCopy); after reading, the cell width is at least 4 characters.
    void Serialize(Archive& ar) override;

    void SetName(const QString& name) { m_name = name; }
    QString GetName() const { return m_name; }
    void SetWeight(std::int16_t percent) { m_weight = percent; }
    // Switches the automatic width off and sets the cell width to `characters` of the
    // class's grid font; 0 (or less), or no character width, keeps the width it has.
    void SetCellWidth(int characters);
    void SetTotalPoints(std::int32_t points) { m_totalPoints = points; }
    std::int32_t GetTotalPoints() const { return m_totalPoints; }
    bool IsSummary() const { return m_number == 1; }
    // Numbers the category in its subject (1 the summary, k + 1 category k) and every score
    // and header cell with it, as each cell stores its category's number.
    void SetNumber(std::int16_t number);

    // 1-based index of the cell at the position, 0 when it lies outside the grid. In the
    // assignment header (inHeader) a category of one row counts two: the header's cells are
    // its two rows, assignment ID and maximum points.
    int GetCellIndex(CellPos pos, bool inHeader) const;
    // The score cell of a row and column; null outside the grid or when missing. A category
    // read as const hands out its records as const.
    const CGBCellRecord* Cell(int row, int column) const { return m_cells.Get(CellIndex(row, column)); }
    CGBCellRecord* Cell(int row, int column) { return m_cells.Get(CellIndex(row, column)); }
    // Header cell of row 0 (ID) or row 1 (maximum points); null outside or when missing.
    const CGBCellRecord* HeaderCell(int headerRow, int column) const { return m_headerCells.Get(HeaderCellIndex(headerRow, column)); }
    CGBCellRecord* HeaderCell(int headerRow, int column) { return m_headerCells.Get(HeaderCellIndex(headerRow, column)); }
    const CGBAssignRecord* AssignRecord(int column) const { return m_assignRecords.Get(AssignRecordIndex(column)); }
    CGBAssignRecord* AssignRecord(int column) { return m_assignRecords.Get(AssignRecordIndex(column)); }
    // The class this category belongs to; set by whoever creates or loads it. Not owned.
    const ClassRecords* Document() const { return m_doc; }
    ClassRecords* Document() { return m_doc; }
    void SetDocument(ClassRecords* doc) { m_doc = doc; }
    // The subject that holds it (CGBSubject::SetDocument); null while it is held by none.
    const CGBSubject* Subject() const { return m_subject; }
    CGBSubject* Subject() { return m_subject; }
    void SetSubject(CGBSubject* subject) { m_subject = subject; }

    // Makes the grid of a new category: rows x columns score cells and, unless this is the
    // "Summary", two header rows of cells and assignment records. Counts and copy are set.
    void BuildGrid(std::int16_t rows, std::int16_t columns);
    // Every cell and header cell learns its owner and its position in its list.
    void LinkCells();
    // Replaces every missing score cell by an empty one at its position and, unless
    // cellsOnly, every missing header cell and assignment record by an empty one.
    void FillMissingRecords(bool cellsOnly);

    // Rows and columns. Each answers false, changing nothing, when the edit cannot apply:
    // positions outside the grid, non-positive counts, or lists that are not exactly the
    // rows and columns the counts say.
    // Whether the score cells are exactly rows x columns, so that rows can be edited.
    virtual bool RowsAreWhole() const;
    virtual bool InsertStudentRows(int row, int count);
    virtual bool DeleteStudentRows(int row, int count);
    // Puts the rows in a new order: new row n takes the cells of old row oldRows[n]. The
    // list must name every row once.
    virtual bool ReorderStudentRows(const std::vector<int>& oldRows);
    // Inserts columns after the 1-based column (0 inserts at the front), then recomputes
    // the automatic width with refresh.
    bool InsertAssignments(int column, int count);
    // Removes the 1-based columns column .. column + count - 1 with their header cells and
    // assignment records; nothing when they do not all exist.
    bool DeleteAssignments(int column, int count);

    // Filling from lists (imports). Each ends the edit of the pane in front first.
    // The text of one score cell at a 0-based column and a 1-based row.
    void SetCellText(int column, int row, const QString& text);
    // Score and uncurved texts of consecutive cells of a 0-based row from the first
    // column on, appending columns at the end while the list runs past the last one.
    void SetRowScores(int row, int firstColumn, const QStringList& texts);
    // The same over header row 0 (IDs) or 1 (maximum points), score texts only.
    void SetHeaderTexts(int headerRow, int firstColumn, const QStringList& texts);

    bool AssignmentHasScores(int column) const; // 1-based
    int CountLabelledAssignments() const;
    void CalcPrintWidth();
    // Automatic cell width from the texts, the decimal places and the display mode; only
    // while automatic width is on and the category has a class with character widths
    // (ClassRecords::m_charWidths). The letter modes count the letters of its own subject.
    // Returns true when the width changed; with refresh the document is then told to
    // rebuild its panes.
    bool RecalcCellWidth(bool refresh);
    // The same from what the category keeps of its score texts: kept up to date by the
    // edits it hears of cell by cell (NoteCellEdited) and read afresh only after a change
    // to the grid or one the class could not place (ClassRecords::ScoreGeneration).
    bool UpdateCellWidth(bool refresh);
    // A score cell at a position of m_cells was edited through its setters.
    void NoteCellEdited(int index);
    // The maximum-points cell of a 0-based column was edited through its setters: the kept
    // scores read that column again.
    void NoteMaximumEdited(int column);
    // The table the grade calculation reads, kept from run to run and ready for a run of
    // the subject (see CategoryScores::Refresh); read anew when it cannot be kept.
    CategoryScores& KeptScores(const CGBSubject* subject, bool excuseMissing);
    // Reads up to `rows` more rows of cells into that table, making it first, ahead of a
    // calculation; true once every row is read.
    bool ReadScoresAhead(const CGBSubject* subject, bool excuseMissing, int rows);
    // Whether that table is there: made by a calculation or a read ahead, not dropped since.
    bool HasKeptScores() const { return m_keptScores != nullptr; }

    // A row's cells as consecutive transfer items followed by the record end, and back.
    QString GetRowText(int row) const;
    void SetRowFromText(int row, const QString& text, int& position);

    // Blank form of the category for a new grading period or a clone, by the document's
    // blank-copy switches; changes the category in memory.
    void PrepareBlankCopy();

    // ---- arithmetic
    // The grade calculation reads a category once per run into CategoryScores and hands
    // those facts to the student operations below. At 0 decimal places every score counts
    // rounded to a whole number, in the totals and in what dropping takes out alike.

    // A student's sums for points grading. A column whose maximum-points cell is missing
    // is skipped. Excused are "e" in a column with a maximum and, while missing assignments
    // are excused, an empty cell of a column with a maximum and scores. Every late-marked
    // cell counts (lateCount, kept at 0 without a class). The const forms of this and the
    // next only read; the others, which the calculation calls, also set the class's late
    // flag (ClassRecords::m_hasLateMarks) when they count a late mark.
    StudentTotals GetStudentTotals(int row, const CategoryScores& scores, bool noMaximumIsZero) const;
    StudentTotals GetStudentTotals(int row, const CategoryScores& scores, bool noMaximumIsZero);
    // The same for standards-based subjects: scored counts each assessed cell (a level, or
    // an empty cell of a scored column while missing work counts) with its assignment weight
    // and each excused cell once, rounded to a whole number after every column, so that
    // scored - excusedCount divides the levels into a mean. Excused cells need no maximum.
    // With skipDropped the cells marked dropped take no part. Given points, it also sets
    // them to what GetStudentTotals gives with noMaximumIsZero set, in the same reading of
    // the row.
    StudentTotals GetStudentStandardTotals(int row, const CategoryScores& scores, bool noMaximumIsZero,
        bool skipDropped, StudentTotals* points = nullptr) const;
    StudentTotals GetStudentStandardTotals(int row, const CategoryScores& scores, bool noMaximumIsZero,
        bool skipDropped, StudentTotals* points = nullptr);
    // The points the category offers: maximum x weight of every column with a maximum and
    // a score (a numeric maximum outside a standards-based class).
    PointsPossible GetPointsPossible(const CategoryScores& scores) const;
    // Marks the row's dropped scores, clearing its other marks: when the category drops low
    // scores and noDrop is clear, the m_dropCount lowest scores by their share of the
    // maximum (the leftmost of equal shares first). Excused cells, empty cells while missing
    // work is excused and columns without scores or maximum are never dropped. A category
    // that drops as many scores as it has scored columns is noted in the scores
    // (CategoryScores::DropsEveryScore) for the caller to warn. Only marks that change are
    // written to the cells.
    DroppedScores DropLowScores(int row, CategoryScores& scores, bool noDrop);
    // A student's row as a report reads it, with the drops the calculation makes of it:
    // the marks it left on a row it counts, while a row it leaves as it stands (an archived
    // student's, whose grades are frozen and whose marks it clears) has its drops worked out
    // by the same rule into the table alone, the cells and the class left as they are.
    CategoryScores RowWithDrops(const CGBSubject* subject, bool excuseMissing, int row) const;
    // Clears the dropped mark of every score cell.
    void ClearDropMarks();
    // Ends a run's dropping: clears the marks of the rows DropLowScores did not see, so
    // that the marks are those of a ClearDropMarks followed by the run's drops.
    void ClearStaleDropMarks(CategoryScores& scores);

    // Statistics of a 1-based column over the scores as they are (no assignment weight),
    // against the column's maximum; the Summary's results, which have none, as they stand.
    // Sum and average leave out "e"; the deviation is the population's.
    AssignmentSum GetAssignmentSum(int column) const;
    float GetAssignmentAverage(int column) const;
    float GetAssignmentStdDev(int column) const;
    // Largest value of the cells with text ("e" as 0), at least 0.
    float GetAssignmentMax(int column) const;
    // Smallest value of the scored cells; 0 when there is none.
    float GetAssignmentMin(int column) const;
    // The progress graph of a student: standards-based, the levels of the scored columns;
    // otherwise the percents of the columns with a maximum from above 0 to 100000.
    StudentGraphData GetStudentGraphData(int row) const;

    // Earlier grading periods, on the "Summary" of the subject, while the class carries them: per student each earlier period's stored average with its letter,
    // then the combined average and its letter (standards-based: each period's value and
    // the combined value). Weights missing from the subject's term weights count as 0.
    void BuildTermCells(const CGBSubject& subject);
    void BuildStandardTermCells(const CGBSubject& subject);
    // Stores each student's overall result (column 0 of a weighted subject, else column 1;
    // SaveTermTotals always column 0) as that subject's average of the period; false, with
    // nothing stored, unless the document carries averages.
    bool SaveTermAverages(int subject, int period);
    bool SaveTermTotals(int subject, int period);

    // A letter of its subject's scale as a percent, and a percent as its letter
    // (CGBSubject::LetterToPercent and CGBSubject::PercentToLetter); false, or nothing,
    // while the category belongs to no subject.
    bool LetterToPercent(float& percent, const QString& letter, std::uint32_t& colour) const;
    void PercentToLetter(float percent, QString& letter, std::uint32_t& colour) const;
    // Makes the cell width at least four characters of the class's grid font, as a class
    // shown in a window has it.
    void KeepMinimumWidth();
    // The cell width of a new category: five characters of the grid font of these widths.
    static std::int16_t NewCellWidth(const GridCharWidths& widths);

    QString m_name;
    // A category read as const hands out the records of its lists as const.
    OwnedList<CGBCellRecord> m_cells;
    OwnedList<CGBCellRecord> m_headerCells;
    OwnedList<CGBAssignRecord> m_assignRecords;
    OwnedList<CGBCellRecord> m_termCells;
    std::vector<std::int16_t> m_spareWords;
    std::int16_t m_columnCount = 0;
    std::int16_t m_columnCountCopy = 0;
    std::int16_t m_weight = 0;
    std::int32_t m_totalPoints = 0;
    std::uint8_t m_dropLowest = 0;
    std::uint8_t m_reportSummaryOnly = 0;
    std::uint8_t m_reportMissingOnly = 0;
    std::uint8_t m_excusedEmpty = 0;
    std::uint8_t m_excluded = 0;
    std::int16_t m_reservedCount = 0;
    std::int16_t m_number = 0;
    std::int16_t m_rowCount = 0;
    std::int16_t m_cellWidth = 0;
    std::int16_t m_printWidth = 0;
    std::int16_t m_dropCount = 0;
    std::int16_t m_letterWidth = 0;
    std::int16_t m_displayMode = DISPLAY_POINTS;
    std::uint8_t m_autoWidth = 1;

protected:
    // Document() and Subject().
    ClassRecords* m_doc = nullptr;
    CGBSubject* m_subject = nullptr;

private:
    // Records the class file holds in the category's spare list, kept to be written back
    // as they were read; nothing outside the category reads them.
    std::vector<std::unique_ptr<ArchiveObject>> m_spareCells;
    // Sets the class's late flag when the totals counted a late mark.
    void NoteLateMarks(const StudentTotals& totals);
    // DropLowScores into the table, and on the cells of `marked` when it is given.
    DroppedScores DropRow(CGBCategory* marked, int row, CategoryScores& scores, bool noDrop) const;
    // Where the two forms of Cell, HeaderCell and AssignRecord find their record in its
    // list; past the end of any list outside the grid.
    static constexpr std::size_t kOutside = std::size_t(-1);
    std::size_t CellIndex(int row, int column) const;
    std::size_t HeaderCellIndex(int headerRow, int column) const;
    std::size_t AssignRecordIndex(int column) const;
    std::unique_ptr<CGBCellRecord> NewCell(int position);
    void InsertColumnAt(int column);
    // Gives consecutive columns from the first on their texts, appending a column at the
    // end while the list runs past the last one (only with a document).
    void FillColumns(int firstColumn, const QStringList& texts,
        const std::function<void(int column, const QString& text)>& fill);
    void RenumberCells();
    bool GridIsWhole() const;
    void ClearScores();
    void ClearHeaders();
    // A blank copy carrying grade totals: each student's total so far, scaled to the
    // points possible, in column 0 under a maximum of those points; every other score,
    // header and assignment record cleared.
    void CarryTotals();
    std::int16_t AutoWidthCharacters() const;
    // The class's character widths; 0 without a class.
    GridCharWidths CharWidths() const;
    // Reads the score texts' widths afresh unless what is kept is still valid.
    void KeepWidths();
    // Keeps the first count term cells, making the missing ones, and drops the rest.
    void EnsureTermCells(std::size_t count);
    // The maximum-points cell of a 1-based column; null in the Summary.
    const CGBCellRecord* MaximumCell(int column) const;

    CellWidthTracker m_widths;
    std::unique_ptr<CategoryScores> m_keptScores;
    bool m_widthsKept = false;
    std::uint64_t m_widthsGeneration = 0; // ClassRecords::ScoreGeneration when read
};
