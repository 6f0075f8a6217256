/*
 * Gives the panes of a grid their common behaviour: the current cell, the marked block, commands,
 * the in-place editor, scrolling, painting and printing. Cells are numbered from 1 row by row, and
 * 0 stands for no cell. Keys and clicks end in SelectCell, or in the split when a move leaves the
 * pane; the split also keeps the one undo step its panes share. A write to a cell follows a fixed
 * order: close the step before, record the old content, write, report it written. OnInitialUpdate
 * must measure the grid before cells are located or drawn.
 */
#include "grid/ui/CGBCellPane.h"

#include "document/CGDoc.h"
#include "grid/CellBlockText.h"
#include "grid/GridNavigator.h"
#include "grid/ui/CChildFrame.h"
#include "grid/ui/CGBEditCell.h"
#include "grid/ui/CGBSplit.h"
#include "grid/ui/GridClipboard.h"
#include "grid/ui/GridPrintContext.h"
#include "grid/ui/GridPrinter.h"
#include "grid/ui/GridStyle.h"
#include "model/CGBAbstractCell.h"
#include "model/CGBCategory.h"
#include "model/CGBStudentRecord.h"
#include "model/CGBSubject.h"
#include "resources/CommandIds.h"
#include "resources/CommandTable.h"
#include "shell/CMainFrame.h"
#include "shell/ProgramServices.h"
#include "widgets/PopupMenuItems.h"

#include <QKeyEvent>
#include <QMenu>
#include <QPainter>
#include <QScrollBar>
#include <QStatusBar>

#include <algorithm>
#include <utility>

CGBCellPane::CGBCellPane(CGDoc* doc, CGBSplit* split, std::uint32_t kind, QWidget* parent)
    : QAbstractScrollArea(parent)
    , m_doc(doc)
    , m_split(split)
    , m_paneKind(kind)
{
    setFrameShape(QFrame::NoFrame);
    setFocusPolicy(Qt::StrongFocus);
    // The bars are hidden but still hold the scroll position: ContentOffset reads their values,
    // and UpdateScrollSizes sets their ranges.
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    viewport()->setAutoFillBackground(false);
    // Qt does not clear the viewport before a paint, so each OnDraw has to fill the whole visible
    // rectangle itself.
    viewport()->setAttribute(Qt::WA_OpaquePaintEvent);
    // These are the common rows; a derived pane adds its own with Set in its constructor, as
    // CGBAssignPane does.
    m_commands.SetRows(CommandRows());
}

CGBCellPane::~CGBCellPane() = default;

void CGBCellPane::SetModified(bool modified)
{
    if (!modified || !m_doc)
        return;
    // The score cells' setters have told their categories which cells changed: what the
    // categories keep of their cells stays valid.
    if (m_paneKind == PANE_KIND_GRADE) {
        m_doc->ScoreCellEdited();
    } else {
        // Only attendance entries and maximum points bear on the grades here. A changed name or
        // assignment ID marks the class modified without invalidating them.
        const bool scores = m_paneKind == PANE_KIND_ATTEND;
        const bool maximum = m_paneKind == PANE_KIND_ASSIGN && m_currentCell > m_columns;
        m_doc->SetModified(true, scores || maximum);
    }
    ChangeWritten();
}

void CGBCellPane::InvalidateWindow()
{
    // A pane outside a split is a window of its own.
    CGBSplit::RepaintWhole(m_split ? static_cast<QWidget&>(*m_split) : *this);
}

GridGeometry CGBCellPane::Geometry() const
{
    // Built afresh from the current measures at each call, so a copy held across OnInitialUpdate
    // can be out of date.
    return GridGeometry(m_rows, m_columns, m_rowHeight, m_columnWidth);
}

void CGBCellPane::OnInitialUpdate()
{
    // Never 0, since the visible rows are found by dividing by it.
    m_rowHeight = std::max(1, GridStyle::RowHeight());
    if (m_paneKind == PANE_KIND_NAME) {
        m_pCategory = nullptr;
        m_columns = 1;
        m_rows = m_doc ? m_doc->m_studentCount : 0;
        m_columnWidth = m_doc ? m_doc->m_view.nameColumnWidth : 125;
    } else if (m_doc && m_doc->SubjectInFront()) {
        auto& categories = m_doc->SubjectInFront()->m_categories;
        // Category numbers start at 1, list places at 0: number 3 is place 2, and anything below 2
        // is the summary at place 0. A number past the end of the list gives no category.
        const std::size_t index
            = m_doc->m_currentCategory < 2 ? 0 : std::size_t(m_doc->m_currentCategory - 1);
        m_pCategory = index < categories.size() ? categories[index].get() : nullptr;
        // The automatic cell width comes from what the category keeps of its texts, not
        // from a walk over its cells at every showing.
        if (m_pCategory && !m_pCategory->IsSummary())
            m_pCategory->UpdateCellWidth(false);
        if (m_pCategory) {
            // A column is at least four characters wide: with 7-pixel characters, a category width
            // of 20 becomes 28.
            m_columnWidth = std::max<int>(4 * GridStyle::CharWidth(), m_pCategory->m_cellWidth);
            m_rows = m_pCategory->m_rowCount;
            m_columns = m_pCategory->m_columnCount;
        }
    }
    // The header has two rows whatever row count the category gave above.
    if (m_paneKind == PANE_KIND_ASSIGN) {
        m_rows = 2;
        m_totalHeight = 2 * m_rowHeight + 5;
    } else {
        m_totalHeight = m_rowHeight * m_rows;
    }
    m_totalWidth = m_columnWidth * m_columns;
    m_printHeight = viewport()->height();
    // Comes after the totals, which ScrollTotal reads.
    UpdateScrollSizes();
    viewport()->update();
}

QSize CGBCellPane::ScrollTotal() const
{
    // The name column gets no spare width, so it has nothing to scroll sideways when its viewport
    // is as wide as the column. The 20 pixels leave room below the last row.
    if (m_paneKind == PANE_KIND_NAME)
        return {m_columnWidth, m_totalHeight + 20};
    return {m_totalWidth + 25, m_totalHeight + 20};
}

void CGBCellPane::UpdateScrollSizes()
{
    const QSize total = ScrollTotal();
    const QSize view = viewport()->size();
    QScrollBar* h = horizontalScrollBar();
    // The largest offset is what does not fit: a total of 825 in a view of 600 scrolls up to 225.
    // A grid that fits has a range of 0, which also brings its offset back to 0.
    h->setRange(0, std::max(0, total.width() - view.width()));
    h->setSingleStep(m_paneKind == PANE_KIND_NAME ? 0 : std::max(1, m_columnWidth));
    h->setPageStep(std::max(1, 10 * m_columnWidth));
    QScrollBar* v = verticalScrollBar();
    v->setRange(0, std::max(0, total.height() - view.height()));
    v->setSingleStep(std::max(1, m_rowHeight));
    v->setPageStep(std::max(1, 10 * m_rowHeight));
}

void CGBCellPane::Activate(bool active)
{
    if (active) {
        m_active = true;
        return;
    }
    // Leaving a pane that is not active does nothing, so repeated calls do no harm to its state.
    if (!m_active)
        return;
    // The editor closes first, while the current cell and the block still stand.
    EndEdit();
    ClearSelection();
    if (m_currentCell != 0) {
        // The grid may have shrunk since the cell was chosen: cell 40 in a grid that now has 30
        // cells repaints cell 30. An empty grid uses cell 1.
        RepaintCell(std::min(m_currentCell, std::max(1, m_rows * m_columns)));
        m_currentCell = 0;
        ShowStatus(QString());
    }
    m_active = false;
}

void CGBCellPane::SendToBack()
{
    // Every class window behind hears of each one brought to the front: the cell left is
    // the one the pane had when its own window went.
    if (!m_active)
        return;
    // Read before Activate, which sets the current cell to 0.
    const int cell = m_currentCell;
    Activate(false);
    m_cellLeft = cell;
}

void CGBCellPane::BringToFront()
{
    Activate(true);
    // Taken once and cleared, so a later call does not bring the same cell back. It is selected
    // only if no cell is current and the number still fits the grid.
    const int cell = std::exchange(m_cellLeft, 0);
    if (m_currentCell == 0 && cell > 0 && cell <= m_rows * m_columns)
        SelectCell(cell);
}

QPoint CGBCellPane::ContentOffset() const
{
    return {horizontalScrollBar()->value(), verticalScrollBar()->value()};
}

QRect CGBCellPane::GetCellRect(int cell) const
{
    return Geometry().CellRect(cell);
}

CellPos CGBCellPane::CellFromPoint(QPoint viewportPoint) const
{
    // A point in the viewport becomes a point in the grid: (10, 20) scrolled by (100, 160) is
    // (110, 180).
    return Geometry().CellFromPoint(viewportPoint + ContentOffset());
}

void CGBCellPane::RepaintCell(int cell)
{
    if (cell <= 0)
        return;
    // The margin of 3 pixels covers marks that reach past the cell's rectangle, such as one
    // shifted by CGBAssignPane::MarkRect.
    viewport()->update(GetCellRect(cell).translated(-ContentOffset()).adjusted(-3, -3, 3, 3));
}

// Makes a cell current, or none for 0; choosing the cell that is current already changes nothing,
// not even an open editor. The order matters: the edit is closed and the scrolling done while
// m_currentCell is still the old cell, because the scroll direction is judged against it.
void CGBCellPane::SelectCell(int cell)
{
    if (cell == m_currentCell)
        return;
    EndEdit();
    if (cell > 0 && m_split)
        m_split->ScrollToward(this, GetCellRect(cell), cell < m_currentCell);
    RepaintCell(m_currentCell);
    m_currentCell = cell;
    if (m_split)
        m_split->FollowCurrentCell(this, cell);
    if (cell == 0)
        return;
    RepaintCell(cell);
    ShowCellStatus(Geometry().CellIndexToPos(cell));
    // The first character typed after a move replaces the cell's content instead of adding to it.
    m_replaceOnType = true;
    // The student is the row index, counted from 0; the header's rows are not students, hence -1.
    // Selecting no cell returns earlier and leaves the last student set.
    if (m_doc)
        m_doc->m_currentStudent
            = m_paneKind == PANE_KIND_ASSIGN ? -1 : std::int16_t(Geometry().CellIndexToPos(cell).row);
}

// GridNavigator works out the step and this method carries it out: beeps, then scrolling home,
// then the new cell. A target in another pane goes to the split, which owns the change of pane.
// Without a split such a move is dropped.
void CGBCellPane::MoveSelection(int columns, int rows)
{
    const CGBCellPane* body = m_split ? m_split->Body() : nullptr;
    const GridNavigator navigator(
        {m_paneKind, m_rows, m_columns}, body ? body->Kind() : 0, body ? body->Columns() : 0);
    const GridNavigator::Move move = navigator.Step(m_currentCell, columns, rows);
    for (int i = 0; i < move.beeps; ++i)
        GridStyle::Beep();
    if (move.scrollLeft && m_split)
        m_split->ScrollHome(Qt::Horizontal);
    if (move.scrollTop && m_split)
        m_split->ScrollHome(Qt::Vertical);
    switch (move.target) {
    case GridNavigator::Target::None:
        return;
    case GridNavigator::Target::Self:
        SelectCell(move.cell);
        return;
    case GridNavigator::Target::Names:
    case GridNavigator::Target::Header:
    case GridNavigator::Target::Body:
        if (m_split)
            m_split->SwitchTo(this, move.target, move.cell);
        return;
    }
}

void CGBCellPane::SetSelectedBlock(const CellBlock& block)
{
    if (block == m_selected)
        return;
    m_selected = block;
    viewport()->update();
}

void CGBCellPane::ClearSelection()
{
    SetSelectedBlock(CellBlock {});
}

// What a command works on: the marked block, else the current cell as a block of one, else an
// empty block. Callers have to allow for the empty one.
CellBlock CGBCellPane::WorkingBlock() const
{
    if (!m_selected.IsEmpty())
        return m_selected;
    if (m_currentCell == 0)
        return {};
    return {m_currentCell, 1, 1};
}

void CGBCellPane::SetHighlight(int index)
{
    if (index == m_highlight)
        return;
    EndEdit();
    if (m_highlight)
        viewport()->update();
    m_highlight = index;
    if (index)
        viewport()->update();
}

// A pane without in-place editing keeps this answer, and false tells the caller that no editor was
// opened.
bool CGBCellPane::BeginEdit(int cell)
{
    (void)cell;
    return false;
}

CGBAbstractCell* CGBCellPane::ExistingCell(int cell) const
{
    (void)cell;
    // With no record, Delete changes nothing and BeginCellEdit records nothing.
    return nullptr;
}

GridUndo* CGBCellPane::LastChange() const
{
    return m_split ? &m_split->LastChange() : nullptr;
}

void CGBCellPane::BeginCellEdit(int cell)
{
    CGBAbstractCell* record = ExistingCell(cell);
    // The record goes into the undo step with its old content, so this must be called before the
    // cell is written.
    if (GridUndo* change = LastChange(); change && record)
        change->Add(PlaceOf(cell), *record);
}

void CGBCellPane::BeginTyping()
{
    GridUndo* change = LastChange();
    // Characters typed one after another into a cell form one undo step. For 85, the 8 opens the
    // step and the 5 finds it still open for that place. A new step begins when the next character
    // is to replace the content, or when the open step belongs to another place.
    if (!change || (!m_replaceOnType && change->IsTyping(PlaceOf(m_currentCell))))
        return;
    change->End();
    BeginCellEdit(m_currentCell);
    change->SetTyping(PlaceOf(m_currentCell));
}

void CGBCellPane::ResetUndo()
{
    if (GridUndo* change = LastChange())
        change->End();
}

void CGBCellPane::ChangeWritten()
{
    if (GridUndo* change = LastChange())
        change->Written();
}

void CGBCellPane::ShowUndone(int cell)
{
    ClearSelection();
    SelectCell(cell);
    // SelectCell returns early when the cell is current already, so the replace flag and the
    // repaint are set here as well.
    m_replaceOnType = true;
    viewport()->update();
}

void CGBCellPane::OnDeleteKey()
{
    // Delete is a change even of a cell that holds nothing: Undo after it has nothing to
    // take back.
    ResetUndo();
    CGBAbstractCell* record = ExistingCell(m_currentCell);
    if (!record)
        return;
    BeginCellEdit(m_currentCell);
    // The old content has been recorded by now, and the step is reported as written only after the
    // clearing.
    record->Clear();
    ChangeWritten();
    RepaintCell(m_currentCell);
}

void CGBCellPane::OnEditSelectAll()
{
    EndEdit();
    ClearSelection();
    SelectCell(1);
    // A block begins outside the current cell, so a single row selects nothing.
    if (m_rows > 1)
        SetSelectedBlock({1, m_columns, m_rows});
}

std::vector<CommandSet::Row> CGBCellPane::CommandRows()
{
    // Undo runs through the split because the last change may have been made in another of its
    // panes. The fill right, fill down and fill this day rows carry only an id here, with nothing
    // to run.
    return {
        {.id = ID_EDIT_UNDO,
            .run =
                [this] {
                    if (m_split)
                        m_split->UndoLastChange();
                },
            .enabled = [this] { return m_split && m_split->LastChange().Shown().has_value(); }},
        {.id = ID_EDIT_CELL,
            .run =
                [this] {
                    // With an editor open the command does nothing, so typed text is not
                    // disturbed.
                    if (!m_pEditCell)
                        BeginEdit(m_currentCell);
                }},
        {.id = ID_EDIT_SELECT_ALL_CELLS, .run = [this] { OnEditSelectAll(); }},
        {.id = ID_EDIT_FILL_RIGHT},
        {.id = ID_EDIT_FILL_DOWN},
        {.id = ID_EDIT_FILL_THIS_DAY},
        {.id = ID_EDIT_FILL_SELECTION, .run = [this] { OnEditFillSelection(); }},
        {.id = ID_EDIT_CUT,
            .run =
                [this] {
                    // Copying comes first, as the clearing takes away the texts to be copied.
                    OnEditCopy();
                    ClearCut();
                }},
        {.id = ID_EDIT_COPY, .run = [this] { OnEditCopy(); }},
        {.id = ID_EDIT_PASTE, .run = [this] { OnEditPaste(); }},
        {.id = ID_EDIT_CLEAR_SELECTION, .run = [this] { OnEditClearSelection(); }},
        {.id = ID_FILE_PRINT, .run = [this] { OnFilePrint(); }},
    };
}

bool CGBCellPane::Handles(int id) const
{
    return m_commands.Handles(id);
}

CommandState CGBCellPane::State(int id) const
{
    return m_commands.State(id);
}

void CGBCellPane::Run(int id)
{
    m_commands.Run(id);
}

void CGBCellPane::CopyBlock(const std::function<QString(int cell)>& textOf)
{
    if (m_currentCell == 0 && m_selected.IsEmpty())
        return;
    // Closes the editor before any text is read, so the copy takes the stored content.
    EndEdit();
    const CellBlock block = WorkingBlock();
    const GridGeometry grid = Geometry();
    const CellPos start = grid.CellIndexToPos(block.first);
    QList<QStringList> rows;
    // The block is walked by column and row, not by consecutive numbers: in a grid of 6 columns, a
    // block of 2 by 2 from cell 9 copies 9 and 10, then 15 and 16.
    for (int r = 0; r < block.rows; ++r) {
        QStringList row;
        for (int c = 0; c < block.columns; ++c)
            row.append(textOf(grid.CellIndex({start.column + c, start.row + r})));
        rows.append(row);
    }
    GridClipboard::SetText(CellBlockText::Format(rows));
}

void CGBCellPane::ClearCut()
{
    std::vector<int> cells = Geometry().BlockCells(m_selected);
    // Without a block the current cell is what is cut, so it is looked at too.
    cells.push_back(m_currentCell);
    // The cut clears only if some cell it reaches holds something. Cutting empty cells copies them
    // but causes no change to undo.
    const bool holds = std::any_of(cells.begin(), cells.end(), [this](int cell) {
        const CGBAbstractCell* record = ExistingCell(cell);
        return record && ClearReaches(cell) && !record->HoldsNothing();
    });
    if (holds)
        OnEditClearSelection();
}

const ProgramServices* CGBCellPane::Program() const
{
    return m_split ? m_split->Program() : nullptr;
}

void CGBCellPane::OnFilePrint()
{
    // The print options, the printer and the program services come from the class window, so a
    // pane outside one prints nothing.
    if (!m_split || !m_split->Frame())
        return;
    CChildFrame& frame = *m_split->Frame();
    GridPrinter grid(frame);
    ProgramServices* program = frame.Program();
    if (program)
        grid.SetLandscapeOffer([program] { program->OfferLandscapePrinting(); });
    // A print command's grids go into its one job, which ends the landscape setting itself.
    if (frame.PrintOptions().job) {
        grid.PrintInto(*frame.PrintOptions().job);
        return;
    }
    // The window's printer keeps the user's settings; landscape lasts one print.
    grid.Print(frame.Printer(), true);
    if (program)
        program->ResetPrintOrientation();
}

void CGBCellPane::ShowStatus(const QString& text) const
{
    // The text reaches the status bar through the split, the class window and the main window; if
    // one is absent it is dropped. An empty text clears the message.
    CChildFrame* child = m_split ? m_split->Frame() : nullptr;
    if (CMainFrame* frame = child ? child->MainFrame() : nullptr)
        frame->statusBar()->showMessage(text);
}

void CGBCellPane::ShowStudentStatus(const CGBStudentRecord* student, const QString& place) const
{
    const QString name = student ? student->NameUnmarked() : QString();
    ShowStatus(place.isEmpty() ? name : name + QLatin1Char('/') + place);
}

// ---- drawing

void CGBCellPane::paintEvent(QPaintEvent* event)
{
    QPainter painter(viewport());
    const QPoint offset = ContentOffset();
    // From here on drawing uses grid coordinates, as GetCellRect does. Scrolled down by 160, a row
    // at 160 lands at the viewport's top; the event's rectangle is moved the same way to match.
    painter.translate(-offset);
    const QRect visible = event->rect().translated(offset);
    painter.setClipRect(visible);
    painter.setFont(GridStyle::GridFont());
    OnDraw(painter, visible);
}

void CGBCellPane::DrawStripes(QPainter& painter, const QRect& visible, int width) const
{
    // Only rows touched by the repaint are filled: with rows of 16 pixels, y from 40 to 100 is
    // rows 2 to 6.
    const int first = std::max(0, visible.top() / m_rowHeight);
    const int last = std::min(m_rows - 1, visible.bottom() / m_rowHeight);
    for (int row = first; row <= last; ++row)
        GridStyle::FillIfSet(
            painter, QRect(0, row * m_rowHeight, width, m_rowHeight), GridStyle::StripeForRow(row, Program()));
}

std::vector<int> CGBCellPane::CellsIn(const QRect& visible) const
{
    std::vector<int> cells;
    if (m_rows <= 0 || m_columns <= 0)
        return cells;
    // Rows and columns touched, limited to the grid. With 6 columns of 50 pixels and rows of 16, y
    // from 20 to 50 and x from 60 to 140 are rows 1 to 3 and columns 1 to 2: cells 8, 9, 14, 15,
    // 20 and 21.
    const int firstRow = std::max(0, visible.top() / m_rowHeight);
    const int lastRow = std::min(m_rows - 1, visible.bottom() / m_rowHeight);
    const int firstColumn = std::max(0, visible.left() / m_columnWidth);
    const int lastColumn = std::min(m_columns - 1, visible.right() / m_columnWidth);
    for (int row = firstRow; row <= lastRow; ++row) {
        for (int column = firstColumn; column <= lastColumn; ++column)
            cells.push_back(row * m_columns + column + 1);
    }
    return cells;
}

void CGBCellPane::DrawVisibleCells(QPainter& painter, const QRect& visible)
{
    // The texts are drawn before the selection and the marks are drawn over them. A text
    // the pane shows is shaped once; past this many the texts a paint did not draw are
    // forgotten.
    constexpr qsizetype kKeptShownTexts = 1024;
    GatheringTexts(painter, &m_shownTexts, [&] {
        for (int cell : CellsIn(visible))
            DrawCell(painter, cell, GetCellRect(cell));
    });
    m_shownTexts.EndShowing(kKeptShownTexts);
}

void CGBCellPane::DrawCellText(
    QPainter& painter, const QFont& font, const QColor& colour, QPoint baseline, const QString& text)
{
    // While texts are being gathered this one is only added, and appears when they are drawn.
    // Otherwise, as for a single cell drawn by itself, it is put on the painter at once.
    if (m_texts) {
        m_texts->Add(painter, font, colour, baseline, text);
        return;
    }
    PageText once;
    once.Add(painter, font, colour, baseline, text);
    once.Draw(painter);
}

void CGBCellPane::DrawGatheredTexts(QPainter& painter)
{
    if (m_texts)
        m_texts->Draw(painter);
}

void CGBCellPane::DrawSelection(QPainter& painter) const
{
    if (m_selected.IsEmpty())
        return;
    const GridGeometry grid = Geometry();
    const CellPos start = grid.CellIndexToPos(m_selected.first);
    // The last cell is held inside the grid: a block 4 columns wide from column 4 of 6 ends at
    // column 5.
    const CellPos end {std::min(start.column + m_selected.columns, m_columns) - 1,
        std::min(start.row + m_selected.rows, m_rows) - 1};
    QRegion region(GetCellRect(m_selected.first).united(GetCellRect(grid.CellIndex(end))));
    // The part shared with the current cell drops out of the region, so that cell keeps its normal
    // colours within the block, but for the edge left by the one-pixel shift.
    if (m_currentCell)
        region = region.xored(QRegion(GetCellRect(m_currentCell).translated(1, 0)));
    painter.save();
    // White combined by exclusive or inverts each colour, black to white and back. A region's
    // rectangles do not overlap, so no pixel is inverted twice.
    painter.setCompositionMode(QPainter::RasterOp_SourceXorDestination);
    for (const QRect& rect : region)
        painter.fillRect(rect, Qt::white);
    painter.restore();
}

void CGBCellPane::OnDraw(QPainter& painter, const QRect& visible)
{
    // The background and stripes go first, then the texts, then the inversion of the block. The
    // marks come last so that the block does not invert them, and a disabled pane shows no current
    // cell.
    painter.fillRect(visible, GridStyle::ButtonFace());
    DrawStripes(painter, visible, m_totalWidth);
    DrawVisibleCells(painter, visible);
    DrawSelection(painter);
    if (m_highlight)
        DrawHighlight(painter, m_highlight);
    if (m_currentCell && isEnabled())
        DrawCellFocus(painter, m_currentCell);
}

void CGBCellPane::DrawCell(QPainter& painter, int cell, const QRect& rect)
{
    (void)painter;
    (void)cell;
    (void)rect;
}

QRect CGBCellPane::MarkRect(int cell) const
{
    return GetCellRect(cell).adjusted(0, 0, 0, -1);
}

void CGBCellPane::DrawCellFocus(QPainter& painter, int cell)
{
    if (cell > 0)
        GridStyle::DrawFrame(painter, MarkRect(cell), Qt::black);
}

void CGBCellPane::DrawHighlight(QPainter& painter, int index)
{
    if (index > 0)
        GridStyle::DrawFrame(painter, MarkRect(index), QColor(0, 128, 0));
}

void CGBCellPane::PrintPage(QPainter& painter, const GridPrintContext& context)
{
    const int first = context.layout.FirstRow(context.page);
    // The last page may be short: starting at row 80 with 40 per page, a grid of 95 rows prints
    // rows 80 to 94. The cells keep their places in the whole grid, so moving them onto the page
    // is up to the painter's transform.
    const int last = std::min(first + context.layout.rowsPerPage, m_rows);
    for (int row = first; row < last; ++row) {
        for (int column = 0; column < m_columns; ++column) {
            const int cell = row * m_columns + column + 1;
            DrawCell(painter, cell, GetCellRect(cell));
        }
    }
}

// ---- keys and mouse

void CGBCellPane::HandleKey(QKeyEvent* event)
{
    switch (event->key()) {
    case Qt::Key_Tab:
    case Qt::Key_Backtab:
    case Qt::Key_Right:
        ClearSelection();
        MoveSelection(1, 0);
        return;
    case Qt::Key_Return:
    case Qt::Key_Enter:
    case Qt::Key_Down:
        ClearSelection();
        MoveSelection(0, 1);
        return;
    case Qt::Key_Left:
        ClearSelection();
        MoveSelection(-1, 0);
        return;
    case Qt::Key_Up:
        ClearSelection();
        MoveSelection(0, -1);
        return;
    case Qt::Key_Delete:
        OnDeleteKey();
        return;
    case Qt::Key_Backspace:
        // Backspace goes to OnChar as character 8, so the code that takes typed characters handles
        // it too.
        OnChar(QChar(8));
        return;
    case Qt::Key_Escape:
        // Escape types nothing into a cell: the cell stays as it is, without a word.
        return;
    default:
        break;
    }
    // Key combinations can carry text as well; without this check a shortcut the pane does not use
    // could type into the cell.
    if (event->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier))
        return;
    for (QChar c : event->text())
        OnChar(c);
}

void CGBCellPane::keyPressEvent(QKeyEvent* event)
{
    HandleKey(event);
}

void CGBCellPane::OnLButtonDown(Qt::KeyboardModifiers modifiers, QPoint point)
{
    const CellPos pos = CellFromPoint(point);
    if (modifiers & Qt::ShiftModifier) {
        // A Shift-click extends the block from the current cell; without one nothing
        // happens.
        if (m_currentCell == 0)
            return;
        EndEdit();
        ClearSelection();
        // A Shift-click on the current cell or outside the grid leaves no block. With 6 columns,
        // current cell 8 and a click on 21 mark rows 1 to 3 of columns 1 to 2; the current cell
        // stays the fixed corner.
        const int cell = Geometry().CellIndex(pos);
        if (IsInsideGrid(pos) && cell != m_currentCell)
            SetSelectedBlock(Geometry().Spanning(m_currentCell, cell));
        return;
    }
    if (!IsInsideGrid(pos)) {
        ShowStatus(QString());
        ClearSelection();
        SelectCell(0);
        return;
    }
    ClearSelection();
    SelectCell(Geometry().CellIndex(pos));
}

void CGBCellPane::OnMouseMove(QPoint point)
{
    const CellPos pos = CellFromPoint(point);
    const int cell = Geometry().CellIndex(pos);
    if (!IsInsideGrid(pos) || cell == 0 || m_currentCell == 0)
        return;
    if (m_split) {
        // The split is asked to show one pixel 40 right of and below the cell's corner, not the
        // cell. With rows of 16 pixels that lies two rows further down, so a drag brings on cells
        // beyond the pointer.
        const QRect anchor = GetCellRect(cell);
        m_split->ScrollToward(this, QRect(anchor.topLeft() + QPoint(40, 40), QSize(1, 1)), false);
    }
    // Dragging back to the starting cell leaves just that cell, without a block.
    SetSelectedBlock(cell == m_currentCell ? CellBlock {} : Geometry().Spanning(m_currentCell, cell));
}

void CGBCellPane::mousePressEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton) {
        QAbstractScrollArea::mousePressEvent(event);
        return;
    }
    // The pane becomes active before the click chooses a cell, so the pane left behind has ended
    // its own edit and selection. setFocus then leads to focusInEvent, which names the same pane
    // again.
    if (m_split)
        m_split->SetActivePane(this);
    else
        Activate(true);
    setFocus(Qt::MouseFocusReason);
    OnLButtonDown(event->modifiers(), event->position().toPoint());
}

void CGBCellPane::mouseMoveEvent(QMouseEvent* event)
{
    if (event->buttons() & Qt::LeftButton)
        OnMouseMove(event->position().toPoint());
}

void CGBCellPane::OnLButtonDblClk(QPoint)
{
    if (m_split)
        m_split->RouteCommand(ID_ASSIGNMENT_INFO);
}

void CGBCellPane::mouseDoubleClickEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton)
        OnLButtonDblClk(event->position().toPoint());
}

void CGBCellPane::wheelEvent(QWheelEvent* event)
{
    if (m_split)
        m_split->ScrollByWheel(event->angleDelta().y());
    // Accepted even without a split, so the wheel does not go on to the parent widget.
    event->accept();
}

void CGBCellPane::focusInEvent(QFocusEvent* event)
{
    // The grid moves between its panes itself and never by Tab: the keyboard passed on by
    // Tab (the window giving it back on Ctrl+Tab, or moving it off a pane of a window being
    // hidden) goes to the pane in front, or comes back to it when its window does.
    const bool passedOn = event->reason() == Qt::TabFocusReason || event->reason() == Qt::BacktabFocusReason;
    CGBCellPane* front = m_split ? m_split->ActivePane() : nullptr;
    if (passedOn && front && front != this) {
        front->setFocus();
        return;
    }
    QAbstractScrollArea::focusInEvent(event);
    if (m_split)
        m_split->SetActivePane(this);
    else
        Activate(true);
}

void CGBCellPane::resizeEvent(QResizeEvent* event)
{
    QAbstractScrollArea::resizeEvent(event);
    // The scroll ranges depend on the viewport's size and are worked out again for the new one.
    UpdateScrollSizes();
}

void CGBCellPane::scrollContentsBy(int, int)
{
    // The editor is a child of the viewport and does not scroll by itself, so it is moved along
    // with its cell, 2 pixels inside its corner. The rest is repainted in full.
    if (m_pEditCell) {
        const QRect rect = GetCellRect(m_pEditCell->Cell()).translated(-ContentOffset());
        m_pEditCell->move(rect.topLeft() + QPoint(2, 2));
    }
    viewport()->update();
}

// ---- pop-up menus

void CGBCellPane::AddCategoryItems(QMenu& menu) const
{
    PopupMenuItems::AddCategories(menu, m_doc ? m_doc->SubjectInFront() : nullptr);
}

void CGBCellPane::AddCommandItems(QMenu& menu, MenuResource resource) const
{
    PopupMenuItems::AddCommands(menu, resource, [this](int id) {
        // The pane's own commands follow their own state; for others the class window is asked
        // whether somebody would run them.
        return Handles(id) ? State(id).enabled : m_split && m_split->Frame() && m_split->Frame()->CanRoute(id);
    });
}

void CGBCellPane::ExecMenu(QMenu& menu, QPoint globalPoint)
{
    const std::optional<int> id = PopupMenuItems::Exec(menu, globalPoint);
    if (!id)
        return;
    // A command the pane handles stays with it: if it is disabled it does nothing and is not
    // passed on. Only commands unknown to the pane go to the split.
    if (Handles(*id)) {
        if (State(*id).enabled)
            Run(*id);
        return;
    }
    if (m_split)
        m_split->RouteCommand(*id);
}

void CGBCellPane::ShowCellMenu(QPoint globalPoint)
{
    if (!m_doc || !m_doc->SubjectInFront())
        return;
    QMenu menu(this);
    AddCommandItems(menu, MENU_CELL_POPUP);
    AddCategoryItems(menu);
    ExecMenu(menu, globalPoint);
}

void CGBCellPane::OpenEditor(
    int cell, const QRect& content, Qt::Alignment alignment, const QString& text, bool nameLimit)
{
    // An open editor is kept with its text, place and limit, and only its cell number changes; the
    // other arguments count for a new editor alone.
    if (!m_pEditCell) {
        m_pEditCell = new CGBEditCell(this, viewport(), alignment);
        if (nameLimit)
            m_pEditCell->SetNameLimit();
        m_pEditCell->setGeometry(content.translated(-ContentOffset()));
        m_pEditCell->setText(text);
        m_pEditCell->setCursorPosition(int(text.size()));
        m_pEditCell->show();
        m_pEditCell->setFocus();
    }
    m_pEditCell->SetCell(cell);
}

void CGBCellPane::CloseEditor(const std::function<void(int cell, const QString& text)>& store)
{
    if (!m_pEditCell)
        return;
    CGBEditCell* editor = m_pEditCell;
    // Cleared before the text is stored, so a call that comes back here during the storing finds
    // no editor and cannot store twice.
    m_pEditCell = nullptr;
    // Ends any earlier step and records the old content before the store, which makes the whole
    // edit one undo step.
    ResetUndo();
    BeginCellEdit(editor->Cell());
    // The keyboard comes back to the pane only from its editor: a class window going to the
    // back closes its editor, and taking the focus would bring it to the front again.
    const bool typing = editor->hasFocus();
    store(editor->Cell(), editor->text());
    ChangeWritten();
    RepaintCell(editor->Cell());
    // The editor may be handling the key that closes it.
    editor->hide();
    editor->deleteLater();
    if (typing && isVisible())
        setFocus();
}

void CGBCellPane::OnContextMenu(QPoint globalPoint, QPoint viewportPoint)
{
    const CellPos pos = CellFromPoint(viewportPoint);
    // A right click outside the grid shows no menu and leaves no cell current. Inside it the cell
    // is selected first, so the menu's commands apply to the cell under the pointer.
    if (!IsInsideGrid(pos)) {
        ShowStatus(QString());
        SelectCell(0);
        return;
    }
    SelectCell(Geometry().CellIndex(pos));
    ShowCellMenu(globalPoint);
}

void CGBCellPane::contextMenuEvent(QContextMenuEvent* event)
{
    const bool keyboard = event->reason() == QContextMenuEvent::Keyboard;
    // For a menu asked for by keyboard the cell is looked up at (5, 5) of the viewport, not at the
    // event's position: scrolled down 160 pixels with rows of 16, that is row 10.
    OnContextMenu(PopupMenuItems::MenuPoint(*viewport(), *event), keyboard ? QPoint(5, 5) : event->pos());
}
