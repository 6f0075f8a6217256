#pragma once

#include "grid/GridGeometry.h"
#include "grid/GridPrintLayout.h"
#include "grid/PaneKind.h"
#include "grid/ui/CGBEditCell.h"
#include "grid/ui/GridUndo.h"
#include "shell/PageText.h"
#include "shell/CommandSet.h"

#include <QAbstractScrollArea>
#include <QPointer>

#include <cstdint>
#include <functional>
#include <optional>
#include <vector>

class CGBAbstractCell;
class CGBCategory;
class CGBEditCell;
class CGBSplit;
class CGBStudentRecord;
class CGDoc;
class ProgramServices;
class QMenu;
enum MenuResource : int;
struct GridPrintContext;

// Base of every grid pane of a class window: a block of equal cells numbered 1.. row by
// row, a current cell, a selected block, keyboard movement within the pane and across
// the splitter's panes, the stripes and cells of the screen drawing, the changes that
// the window's Undo takes back and the entry point of grid printing. Drawing works in
// content coordinates (the scroll position is applied by the painter) and paints only
// the cells that are visible.
class CGBCellPane : public QAbstractScrollArea, public CommandTarget
{
    Q_OBJECT
public:
    CGBCellPane(CGDoc* doc, CGBSplit* split, std::uint32_t kind, QWidget* parent = nullptr);
    ~CGBCellPane() override;

    std::uint32_t Kind() const { return m_paneKind; }
    // Marks the class modified; scores, attendance and maximum points also clear the
    // grades-up-to-date latch.
    void SetModified(bool modified);
    // A cell refused an eleventh character.
    virtual void CellTextLimitReached() { }
    // Repaints every pane of the class window (the grades were calculated afresh).
    void InvalidateWindow();

    CGDoc* Document() const { return m_doc; }
    CGBSplit* Split() const { return m_split; }
    // The services of the window's program the pane draws with, null without them.
    const ProgramServices* Program() const;
    CGBCategory* Category() const { return m_pCategory; }

    // Geometry from the document; panes override and call the base first.
    virtual void OnInitialUpdate();
    // Becoming the pane in front, or giving that up (which ends the edit, clears the
    // selection and makes no cell current).
    void Activate(bool active);
    bool IsActive() const { return m_active; }
    // The class window going to the back, or coming to the front again: the pane in front
    // gives that up as Activate(false) does, and comes back to the cell it left, so that
    // the keys typed once the class is back land there.
    void SendToBack();
    void BringToFront();

    int CurrentCell() const { return m_currentCell; }
    void SetCurrentCell(int cell) { m_currentCell = cell; }
    virtual void SelectCell(int cell);
    virtual void MoveSelection(int columns, int rows);
    int Rows() const { return m_rows; }
    int Columns() const { return m_columns; }
    int RowHeight() const { return m_rowHeight; }
    int ColumnWidth() const { return m_columnWidth; }
    int TotalWidth() const { return m_totalWidth; }
    GridGeometry Geometry() const;

    // The selected block; empty when only the current cell is selected.
    const CellBlock& SelectedBlock() const { return m_selected; }
    void SetSelectedBlock(const CellBlock& block);
    void ClearSelection();
    // The block an Edit command works on: the selected block, or the current cell alone.
    CellBlock WorkingBlock() const;

    // Row (name pane) or column (assignment header) that shows the highlight of the
    // body's current cell; 0 none.
    void SetHighlight(int index);
    int Highlight() const { return m_highlight; }

    virtual bool BeginEdit(int cell);
    // Closes the in-place editor, keeping what was typed.
    virtual void EndEdit() { }
    CGBEditCell* Editor() const { return m_pEditCell; }
    // Ends the class window's last change, so that the next change is the one Undo takes
    // back.
    void ResetUndo();
    // Undo took back a change of this pane's cell: the cell is current as if just clicked,
    // so that what is typed next replaces it.
    virtual void ShowUndone(int cell);

    // Rectangle of a cell in content coordinates.
    virtual QRect GetCellRect(int cell) const;
    CellPos CellFromPoint(QPoint viewportPoint) const;
    QPoint ContentOffset() const;

    // CommandTarget: the commands of the Edit menu and the cell pop-up that the pane
    // answers, from its command set.
    bool Handles(int id) const final;
    void Run(int id) final;
    CommandState State(int id) const final;

    // Key handling, shared with the in-place editor.
    void HandleKey(QKeyEvent* event);
    // One typed character (WM_CHAR); backspace is character 8.
    virtual void OnChar(QChar c) { (void)c; }

    // Prints this pane's part of one page.
    virtual void PrintPage(QPainter& painter, const GridPrintContext& context);
    // What the printed page's title line names after the class; empty for most grids.
    virtual QString PrintTitle() const { return {}; }
    // The pages of a body pane that cuts its own, printing `columns` columns from
    // `firstColumn`; empty for the grid's own cut.
    virtual std::optional<GridPrintLayout> PrintLayout(
        const GridPrintPage& page, int nameWidth, int firstColumn, int columns) const
    {
        (void)page, (void)nameWidth, (void)firstColumn, (void)columns;
        return std::nullopt;
    }

    void UpdateScrollSizes();

protected:
    // The pane's commands; a kind of pane adds its own rows or replaces the base's.
    CommandSet& Commands() { return m_commands; }
    // The record of a cell when it exists (no creation).
    virtual CGBAbstractCell* ExistingCell(int cell) const;
    virtual void OnDraw(QPainter& painter, const QRect& visible);
    void DrawStripes(QPainter& painter, const QRect& visible, int width) const;
    virtual void DrawVisibleCells(QPainter& painter, const QRect& visible);
    void DrawSelection(QPainter& painter) const;
    virtual void DrawCell(QPainter& painter, int cell, const QRect& rect);
    // A text of a cell in a font and colour, its baseline starting at a point: gathered with
    // the others while the visible cells or a printed page are drawn, drawn at once
    // otherwise. The painter is left as it was.
    void DrawCellText(
        QPainter& painter, const QFont& font, const QColor& colour, QPoint baseline, const QString& text);
    // Runs `draw` with the cells' texts gathered in `texts` and drawn together once it is
    // done; with none, each text is drawn at once.
    template <typename Draw>
    void GatheringTexts(QPainter& painter, PageText* texts, Draw draw)
    {
        m_texts = texts;
        draw();
        DrawGatheredTexts(painter);
        m_texts = nullptr;
    }
    // Draws the texts gathered so far, so that what is drawn next lies over them.
    void DrawGatheredTexts(QPainter& painter);
    // The current cell's mark (black) and the highlight (green) frame this rectangle.
    virtual QRect MarkRect(int cell) const;
    void DrawCellFocus(QPainter& painter, int cell);
    void DrawHighlight(QPainter& painter, int index);
    virtual void ShowCellStatus(CellPos pos) { (void)pos; }
    void ShowStatus(const QString& text) const;
    // The student's name as every output gives it (an archived one without its mark), and
    // after a "/" the place of the cell in the row when there is one.
    void ShowStudentStatus(const CGBStudentRecord* student, const QString& place) const;
    // Scroll size of the content: width and height past the cells.
    virtual QSize ScrollTotal() const;
    // The cells a paint of the visible content must draw.
    virtual std::vector<int> CellsIn(const QRect& visible) const;
    void RepaintCell(int cell);
    // The class window's last change, which Undo takes back; none outside a split.
    GridUndo* LastChange() const;
    GridUndo::Place PlaceOf(int cell) const { return {m_paneKind, m_pCategory, cell}; }
    // A cell that the change being made is about to change joins it: its record keeps
    // what it holds now for Undo. A cell already in the change keeps what it kept.
    void BeginCellEdit(int cell);
    // Typing into the current cell goes on with the change it began, or, from its first
    // character on (the cell just made current, or another change made since), begins a
    // new change of that cell.
    void BeginTyping();
    // The change being made is written: it is the class's latest until the class is edited
    // again by any route.
    void ChangeWritten();

    virtual void OnLButtonDown(Qt::KeyboardModifiers modifiers, QPoint point);
    // A double-click on a cell opens the Assignment Information of its column.
    virtual void OnLButtonDblClk(QPoint point);
    virtual void OnMouseMove(QPoint point);
    virtual void OnContextMenu(QPoint globalPoint, QPoint viewportPoint);
    virtual void OnDeleteKey();
    void OnEditSelectAll();
    void OnFilePrint();
    // The Edit commands over the current cell and the selected block, which the panes
    // with cells answer; Cut is Copy, then ClearCut.
    virtual void OnEditCopy() { }
    virtual void OnEditPaste() { }
    virtual void OnEditClearSelection() { }
    virtual void OnEditFillSelection() { }
    // Puts the texts of the block (or of the current cell) on the clipboard, every text
    // followed by a tab and every row by a carriage return. Copying changes nothing: the
    // last change stays the one Undo takes back.
    void CopyBlock(const std::function<QString(int cell)>& textOf);
    // Cut's Clear after its copy, only when the current cell or the block holds something:
    // a Cut of nothing is no change, and the last change stays the one Undo takes back.
    void ClearCut();
    // Whether Clear empties the cell: a pane whose rows may be locked answers no for them.
    virtual bool ClearReaches(int cell) const { (void)cell; return true; }
    // Appends the items of a pop-up of the command table, each enabled when the pane or
    // the class window can run it.
    void AddCommandItems(QMenu& menu, MenuResource resource) const;
    // Appends the current subject's categories ("Summary" first, at most 20) to a menu.
    void AddCategoryItems(QMenu& menu) const;
    // The cell pop-up: the Edit and mark commands, then the categories.
    void ShowCellMenu(QPoint globalPoint);
    // Lays the in-place editor over a content rectangle with the cell's text, the caret
    // at its end; an editor already open only takes the cell.
    void OpenEditor(
        int cell, const QRect& content, Qt::Alignment alignment, const QString& text, bool nameLimit);
    // Closes the editor, handing its cell and text to `store`.
    void CloseEditor(const std::function<void(int cell, const QString& text)>& store);
    // Shows a pop-up menu and sends the chosen command on its way.
    void ExecMenu(QMenu& menu, QPoint globalPoint);

    void paintEvent(QPaintEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void scrollContentsBy(int dx, int dy) override;
    bool focusNextPrevChild(bool) override { return false; }

    CGDoc* m_doc;
    CGBSplit* m_split;
    CGBCategory* m_pCategory = nullptr;
    std::uint32_t m_paneKind;
    int m_currentCell = 0;
    int m_totalHeight = 0;
    int m_totalWidth = 0;
    int m_rows = 0;
    int m_columns = 0;
    int m_rowHeight = 1;
    int m_columnWidth = 1;
    CellBlock m_selected;
    bool m_replaceOnType = false;
    int m_printHeight = 0;
    int m_extraWidth = 0;
    QPointer<CGBEditCell> m_pEditCell;
    bool m_inClear = false;
    int m_highlight = 0;
    bool m_active = false;
    int m_cellLeft = 0; // the current cell when the class window went to the back

private:
    // The Edit commands every pane answers; Fill Right, Fill Down and Fill This Day are
    // the pane's own but disabled until a kind of pane fills.
    std::vector<CommandSet::Row> CommandRows();

    CommandSet m_commands;
    // Where the cells' texts are gathered while the visible cells or a printed page are
    // drawn; none: each is drawn at once.
    PageText* m_texts = nullptr;
    // The texts of the visible cells, kept shaped from paint to paint while they are shown.
    PageText m_shownTexts;
};
