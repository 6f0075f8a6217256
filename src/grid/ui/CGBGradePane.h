#pragma once

#include "grid/TypedCharRules.h"
#include "grid/ui/CGBCellPane.h"
#include "grid/ui/CachedFontMetrics.h"
#include "model/CGBCellRecord.h"
#include "model/CategoryScores.h"
#include "platform/OwnedList.h"

#include <QFont>

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

class CGBCellRecord;
class CGBStudentRecord;

// The score grid of a category: one row per student, one column per assignment. It
// draws each score in the category's display mode and grading-scale colour with its
// late, incomplete, check and dropped marks, takes typed characters straight into the
// current cell, opens the in-place editor from the cell pop-up and carries the Edit
// commands over blocks of cells. The column header and the summary grids derive from it.
class CGBGradePane : public CGBCellPane
{
    Q_OBJECT
public:
    static constexpr int NO_PERCENT = 32000;

    CGBGradePane(CGDoc* doc, CGBSplit* split, QWidget* parent = nullptr);

    void OnInitialUpdate() override;
    bool BeginEdit(int cell) override;
    void EndEdit() override;
    void OnChar(QChar c) override;
    void ShowUndone(int cell) override;

    // The record of a cell, created when it is missing; null outside the pane.
    virtual CGBCellRecord* GetCellRecord(int cell);
    CGBCellRecord* CellRecord(int cell) const;
    // Width of "Y" in the small bold font, which the automatic cell width reads.
    int SmallCharWidth() const { return m_smallCharWidth; }

    void PrintPage(QPainter& painter, const GridPrintContext& context) override;

protected:
    CGBGradePane(CGDoc* doc, CGBSplit* split, std::uint32_t kind, QWidget* parent);

    // The list the pane's cells live in: the category's score cells here.
    virtual OwnedList<CGBCellRecord>* CellList() const;
    CGBAbstractCell* ExistingCell(int cell) const override;
    // The student of a cell's row; null without one.
    CGBStudentRecord* StudentOfCell(int cell) const;
    // Rows of archived students are never changed, except in the column header.
    bool RowIsLocked(int cell) const;
    bool ClearReaches(int cell) const override { return !RowIsLocked(cell); }
    virtual TypedCharRule TypingRule(int cell) const;
    // Typing into the current cell once the character is accepted.
    void TypeIntoCell(QChar c);

    void OnDraw(QPainter& painter, const QRect& visible) override;
    void DrawCell(QPainter& painter, int cell, const QRect& rect) override;
    void ShowCellStatus(CellPos pos) override;
    void DrawRowSeparators(QPainter& painter, const QRect& visible, int columnWidth, int columns) const;
    void DrawEdge(QPainter& painter, int width, int height) const;

    // Edit commands over the current cell and the selected block.
    void OnEditCopy() override;
    void OnEditPaste() override;
    void OnEditClearSelection() override;
    void OnEditFillSelection() override;
    void OnEditFill(bool right);
    void SetMark(CGBCellRecord::Mark mark, bool on);
    void CopyCell(const CGBCellRecord& source, CGBCellRecord& target, bool byDisplayMode);
    // The category's automatic cell width after an edit: a walk over its cells after a
    // command, and from the texts the category keeps after one typed cell.
    void RecalcWidth();
    void UpdateWidth();
    void OnDeleteKey() override;

    QFont m_gridFont;
    QFont m_smallBoldFont;
    QFont m_boldFont;
    CachedFontMetrics m_gridMetrics;
    CachedFontMetrics m_smallMetrics;
    CachedFontMetrics m_boldMetrics;
    int m_smallCharWidth = 0;

private:
    // dropped: the score is drawn struck through (Dropped).
    void DrawScore(QPainter& painter, const CGBCellRecord& record, const QRect& rect, bool dropped);
    // Whether the score of a cell is dropped: the calculation's mark, or in an archived
    // student's row, which the calculation leaves as it stands, the drop worked out as
    // for any student (CGBCategory::RowWithDrops), which her frozen grades left out.
    bool Dropped(int cell, const CGBCellRecord& record) const;
    // The drops of the archived row last drawn, worked out once for all of its cells while
    // the class and the missing-work switch stay as they were (ClassRecords::Changes).
    struct ArchivedRowDrops {
        const CGBCategory* category = nullptr;
        int row = -1;
        std::uint64_t changes = 0;
        bool excuseMissing = false;
        CategoryScores scores;
    };
    const CategoryScores& ArchivedRowScores(int row) const;
    float PercentOf(const CGBCellRecord& record, QString& text) const;

    mutable std::optional<ArchivedRowDrops> m_archivedRowDrops;
};
