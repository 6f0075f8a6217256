#pragma once

#include <QString>

#include <cstdint>
#include <utility>
#include <vector>

class CGBCategory;
class CGBCellRecord;
class CGBSubject;

// What one grade calculation needs of a category: each column's maximum, weight and
// whether any student has a score in it, and each score cell's kind and value. The
// arithmetic walks these facts instead of the records and their texts, so a calculation
// costs at most one reading of every cell however often the facts are asked for. The drop
// marks it keeps follow the ones set on the cells during the run.
//
// A category keeps its table between runs (CGBCategory::KeptScores): a score cell edited
// through its setters is read again alone (Reread), and each run reads the columns afresh
// (Refresh), so only a change of a maximum, the scale's letters or the grid, or a change
// the class could not place (ClassRecords::ScoreGeneration), reads every cell again.
class CategoryScores
{
public:
    enum class Kind : std::uint8_t {
        Missing, // no cell record at this position
        Empty,   // no score
        Excused, // "e" or "E"
        Scored,  // points, a percent or a letter
    };

    struct Column {
        float maximum = 0;          // the maximum-points text as a number, 0 when empty
        float weight = 1;           // the assignment weight, 1 without an assignment record
        bool hasHeader = false;     // the maximum-points cell exists
        bool hasMaximum = false;    // its length is above 0
        bool maximumText = false;   // its text is not empty
        bool numericMaximum = false;
        bool hasRecord = false;     // the column's assignment record exists
        bool hasScores = false;     // some student's cell of the column holds a text
        // Worked out from the facts above and the run's missing-work switch, so that a
        // student's sums test a cell once: the kinds of cell (a bit per Kind) that count as
        // excused, as scored, and that dropping may take, and maximum x weight.
        std::uint8_t excusedKinds = 0;
        std::uint8_t scoredKinds = 0;
        std::uint8_t droppableKinds = 0;
        float weightedMaximum = 0;

        bool Excuses(Kind kind) const { return (excusedKinds >> unsigned(kind) & 1U) != 0; }
        bool Scores(Kind kind) const { return (scoredKinds >> unsigned(kind) & 1U) != 0; }
        bool Drops(Kind kind) const { return (droppableKinds >> unsigned(kind) & 1U) != 0; }
    };

    struct Cell {
        // The points the text stands for, as CGBCellRecord::GetValue gives them with
        // noMaximumIsZero clear; with it set a letter without maximum is worth nothing.
        float value = 0;
        // The same as it enters a student's earned points: whole at 0 decimal places.
        float counted = 0;
        Kind kind = Kind::Missing;
        bool late = false;
        bool dropped = false;
        bool letterWithoutMaximum = false;

        float Value(bool noMaximumIsZero) const { return noMaximumIsZero && letterWithoutMaximum ? 0.0f : value; }
        float Counted(bool noMaximumIsZero) const { return noMaximumIsZero && letterWithoutMaximum ? 0.0f : counted; }
    };

    // Letters are valued on the subject's scale (the category's own subject when none is
    // given); excuseMissing is the program's missing-work switch (GradeOptions).
    explicit CategoryScores(const CGBCategory& category, const CGBSubject* subject = nullptr,
        bool excuseMissing = false);
    // A table to be read ahead a slice at a time (ReadAhead): its columns are read, its
    // cells not yet. Until every row is read, a cell edited in a row not read is read
    // with its row, and Refresh reads the rows left first.
    struct Unread {};
    CategoryScores(const CGBCategory& category, const CGBSubject* subject, bool excuseMissing, Unread);
    // Reads up to `rows` more rows of the category's cells; true once every row is read.
    bool ReadAhead(const CGBCategory& category, int rows);
    bool Complete() const { return m_rowsRead == m_rows; }
    // The facts of one student's row alone (a report of one student): the columns as
    // above, whether a column has scores asked of the whole column, and that row's cells;
    // every other row reads as Missing. Its cost follows the columns, not the class.
    static CategoryScores OfRow(const CGBCategory& category, const CGBSubject* subject, bool excuseMissing, int row);

    // Makes a kept table ready for a run of the category: the columns, weights and letter
    // values read afresh, the run's drop notes cleared. False, changing nothing the caller
    // may use, when it must be read anew instead (another subject, decimal places, grid,
    // maximum or letter value, or a change the class could not place).
    bool Refresh(const CGBCategory& category, const CGBSubject* subject, bool excuseMissing);
    // Reads the score cell at a position of the category's list again.
    void Reread(const CGBCategory& category, std::size_t index);
    // Reads a column again, its maximum and each of its cells (a score's value, its share
    // and whether a letter stands without maximum follow the maximum): the column's
    // maximum-points cell was edited. Nothing when the table no longer has the category's
    // columns; the next Refresh reads it anew then.
    void RereadColumn(const CGBCategory& category, int column);

    // The rows read, from the class row FirstRow() on: every row, or one student's. The
    // functions below take class rows.
    int Rows() const { return m_rows; }
    int FirstRow() const { return m_firstRow; }
    int Columns() const { return int(m_columns.size()); }
    const Column& ColumnAt(int column) const { return m_columns[std::size_t(column)]; }
    // A cell outside the grid reads as Missing.
    const Cell& CellAt(int row, int column) const
    {
        row -= m_firstRow;
        if (row < 0 || row >= m_rows || column < 0 || column >= Columns())
            return kMissing;
        return m_cells[std::size_t(row) * m_columns.size() + std::size_t(column)];
    }
    // The cells of a row, Columns() of them; null outside the grid.
    const Cell* Row(int row) const
    {
        row -= m_firstRow;
        return row < 0 || row >= m_rows || m_columns.empty() ? nullptr : &m_cells[std::size_t(row) * m_columns.size()];
    }
    // The value of a cell; noMaximumIsZero as CGBCellRecord::GetValue takes it.
    float Value(int row, int column, bool noMaximumIsZero) const { return CellAt(row, column).Value(noMaximumIsZero); }
    void SetDropped(int row, int column, bool dropped);
    // The points of the row's scores marked dropped, each times its column's weight, as the
    // earned points count them (a letter without maximum is worth nothing).
    float DroppedEarned(int row) const;
    int ColumnsWithScores() const { return m_columnsWithScores; }
    // Some letter stands in a column without maximum: the two readings of a value differ.
    bool LettersWithoutMaximum() const { return m_lettersWithoutMaximum; }
    // Every assignment weight is a whole number: sums of weights need no rounding.
    bool WholeWeights() const { return m_wholeWeights; }
    // Whether any cell was read with its dropped mark set, or marked since.
    bool AnyDropped() const { return m_anyDropped; }
    // The rows whose drops were worked out in this run. A row holds the number of the run
    // that last worked it out, so that a new run forgets them all without a pass over the
    // rows (a report of one student readies the table once a category and student).
    void SetRowDropped(int row) { m_rowsDropped[std::size_t(row - m_firstRow)] = m_run; }
    bool RowDropped(int row) const { return m_rowsDropped[std::size_t(row - m_firstRow)] == m_run; }
    // Each cell's share of its column's maximum as dropping compares scores: in
    // hundred-thousandths cut toward zero, saturated at the limits of 32 bits, 0 without a
    // value or a maximum. Worked out when a cell is read, so that a run divides nothing.
    const std::int32_t* Shares(int row) const { return &m_shares[std::size_t(row - m_firstRow) * m_columns.size()]; }
    // Room for the drop candidates of a row, reused from row to row: share x 2^32 + column,
    // so that one comparison orders by share and, of equal shares, puts the leftmost first.
    std::vector<std::int64_t>& DropCandidates() { return m_dropCandidates; }
    // An empty cell of a column with scores is excused rather than counted as zero.
    bool ExcuseMissing() const { return m_excuseMissing; }
    // Whether this run already checked that the category does not drop every scored column.
    bool DropWarningChecked() const { return m_dropWarningChecked; }
    void SetDropWarningChecked() { m_dropWarningChecked = true; }
    // The check found that the category drops as many scores as it has scored columns.
    bool DropsEveryScore() const { return m_dropsEveryScore; }
    void SetDropsEveryScore() { m_dropsEveryScore = true; }

private:
    CategoryScores(const CGBCategory& category, const CGBSubject* subject, bool excuseMissing, int row);

    static const Cell kMissing;

    // Starts a run: the rows worked out so far no longer count as this run's.
    void NextRun();
    static Column ReadColumn(const CGBCategory& category, int c);
    std::vector<Column> ReadColumns(const CGBCategory& category);
    // Reads the cells of `rows` rows from `firstRow` on; all rows when rows is negative.
    void ReadCells(const CGBCategory& category, int firstRow, int rows);
    // Makes the cells of `rows` rows from `firstRow` on (all rows when rows is negative),
    // none read yet.
    void MakeCells(const CGBCategory& category, int firstRow, int rows);
    // Reads the cells of the next `rows` rows not read yet.
    void ReadRows(const CGBCategory& category, int rows);
    // The forms of the score texts met in one reading of the cells (most cells hold one of
    // a few scores), each read once.
    class ScoreForms;
    // Reads one record into its cell of column c and counts it into the column.
    void ReadCell(const CGBCategory& category, const CGBCellRecord* record, std::size_t index, std::size_t c,
        bool whole, ScoreForms* forms);
    // Takes a cell out of its column's counts.
    void Uncount(std::size_t index);
    // Works out the kinds a column excuses and drops from its facts.
    void Classify(Column& column) const;
    void ClassifyColumns();
    static bool WholeScores(const CGBCategory& category);
    // The cells of every row of the table, read or not.
    std::size_t CellCount() const { return std::size_t(m_rows) * m_columns.size(); }
    // A letter's value in a column, as CGBCellRecord::GetValue gives it with noMaximumIsZero
    // clear; the scale is asked once per letter and run.
    float LetterValue(const CGBCategory& category, const CGBCellRecord& record, const Column& column);

    int m_rows = 0;     // rows of the table
    int m_rowsRead = 0; // of them, those whose cells were read
    int m_firstRow = 0; // the first of them
    int m_columnsWithScores = 0;
    int m_lettersWithoutMaximumCount = 0;
    bool m_whole = false;              // 0 decimal places: scores count whole
    std::uint64_t m_generation = 0;    // ClassRecords::ScoreGeneration when read
    bool m_anyDropped = false;
    bool m_wholeWeights = true;
    bool m_lettersWithoutMaximum = false;
    bool m_dropWarningChecked = false;
    bool m_dropsEveryScore = false;
    bool m_excuseMissing = false;
    const CGBSubject* m_subject = nullptr;
    std::vector<std::pair<QString, float>> m_letterPercents;
    std::vector<std::int64_t> m_dropCandidates;
    std::vector<Column> m_columns;
    std::vector<int> m_scoredInColumn; // cells with a text, per column
    std::vector<Cell> m_cells; // row-major like the category's cells, the rows read so far
    std::vector<std::int32_t> m_shares; // beside m_cells, read only by dropping
    std::uint32_t m_run = 1; // see SetRowDropped
    std::vector<std::uint32_t> m_rowsDropped;
};
