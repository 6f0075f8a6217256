/*
 * Shows, edits and prints one month of marks, reading the month, the students and their marks from
 * the document as they are needed. Typed characters and mouse clicks lead to a code menu whose
 * items carry command ids. The cell commands, and with them the Delete key, end in Edit, which
 * runs an AttendanceEditor on the current cell, refits the column width and repaints. Printing
 * measures a column width of its own and leaves the division into pages to AttendancePrintPlan.
 */
#include "attendance/ui/CGBAttendanceGradePane.h"

#include "attendance/AttendancePrintPlan.h"
#include "attendance/ClassAttendance.h"
#include "document/CGDoc.h"
#include "grid/ui/GridStyle.h"
#include "model/CGBStudentRecord.h"
#include "platform/EnglishDate.h"
#include "records/CGBAttendanceCategory.h"
#include "resources/CommandIds.h"
#include "resources/CommandTable.h"
#include "widgets/MenuLetters.h"
#include "widgets/PopupMenuItems.h"

#include <QMenu>
#include <QPainter>
#include <QSet>

#include <algorithm>

namespace {

// Used both for the menu item and for the list of taken letters, so the two cannot differ.
const QString kDeleteCode = QStringLiteral("De&lete Code");

// The pane's commands that edit from the current cell.
const std::pair<int, std::function<bool(AttendanceEditor&, const AttendanceCell&)>> kCellCommands[] = {
    {ID_ATTENDANCE_DELETE_CODE, [](AttendanceEditor& e, const AttendanceCell& c) { return e.DeleteCode(c); }},
    {ID_ATTENDANCE_MARK_HOLIDAY, [](AttendanceEditor& e, const AttendanceCell& c) { return e.MarkHoliday(c); }},
    {ID_ATTENDANCE_MARK_EMPTY_PRESENT,
        [](AttendanceEditor& e, const AttendanceCell& c) { return e.MarkEmptyPresent(c); }},
    {ID_EDIT_FILL_THIS_DAY,
        [](AttendanceEditor& e, const AttendanceCell& c) { return e.FillFrom(c, AttendanceEditor::Fill::ThisDay); }},
    {ID_EDIT_FILL_RIGHT,
        [](AttendanceEditor& e, const AttendanceCell& c) { return e.FillFrom(c, AttendanceEditor::Fill::Right); }},
    {ID_EDIT_FILL_DOWN,
        [](AttendanceEditor& e, const AttendanceCell& c) { return e.FillFrom(c, AttendanceEditor::Fill::Down); }},
};

// The key that ties a day column to a mark: marks hold their date as this long text, so the two
// match only when the texts are equal.
QString LongDate(const CGBAttendanceCellRecord& day)
{
    return EnglishDate::LongDate(EnglishDate::LocalDate(day.m_date));
}

} // namespace

CGBAttendanceGradePane::CGBAttendanceGradePane(CGDoc* doc, CGBSplit* split, int month, QWidget* parent)
    : CGBGradePane(doc, split, PANE_KIND_ATTEND, parent)
    , m_month(doc, month)
{
    // All 30 code commands are registered, however many codes the class has. Each binds the
    // position in the code list, not the text, so the commands need no renewal when the codes
    // change.
    for (int i = 0; i < kMaxCodeItems; ++i) {
        Commands().Set({.id = ID_ATTENDANCE_CODE_FIRST + i, .run = [this, i] {
            Edit([i](AttendanceEditor& e, const AttendanceCell& c) { return e.GiveCode(c, i); });
        }});
    }
    // The captured reference points into kCellCommands, which lasts as long as the program, so it
    // stays valid after the loop.
    for (const auto& [id, edit] : kCellCommands)
        Commands().Set({.id = id, .run = [this, &edit = edit] { Edit(edit); }});
    Commands().Set({.id = ID_EDIT_FILL_SELECTION, .run = [] {}, .enabled = [] { return false; }});
}

CGBAttendanceCategory* CGBAttendanceGradePane::Month() const
{
    return m_month.Month();
}

// The order matters: Fit stores the month's cell width, which TakeColumnWidth then reads, and the
// column count must be set before the total width is worked out from it. Without a month the grid
// has no rows or columns.
void CGBAttendanceGradePane::OnInitialUpdate()
{
    CGBGradePane::OnInitialUpdate();
    CGBAttendanceCategory* month = Month();
    m_pCategory = month;
    m_rows = 0;
    m_columns = 0;
    m_month.Fit();
    if (month) {
        m_rows = month->m_rowCount;
        m_columns = month->m_columnCount;
    }
    TakeColumnWidth();
    m_totalHeight = m_rows * m_rowHeight;
    UpdateScrollSizes();
    viewport()->update();
}

void CGBAttendanceGradePane::TakeColumnWidth()
{
    m_columnWidth = m_month.ColumnWidth();
    m_totalWidth = m_columns * m_columnWidth;
}

// Cell numbers start at 1, so 0 or less means that no cell is current.
std::optional<AttendanceCell> CGBAttendanceGradePane::CurrentAttendanceCell() const
{
    if (m_currentCell <= 0 || !Month())
        return std::nullopt;
    const CellPos pos = Geometry().CellIndexToPos(m_currentCell);
    return AttendanceCell{m_month.Index(), pos.row, pos.column};
}

// Both ends of the day range are inclusive: firstColumn 5 with 3 columns gives days 5 to 7. A
// count of 0 or less still gives one day.
std::optional<GridPrintLayout> CGBAttendanceGradePane::PrintLayout(
    const GridPrintPage& page, int nameWidth, int firstColumn, int columns) const
{
    AttendancePrintRequest request;
    request.page = page;
    request.nameWidth = nameWidth;
    request.columnWidth = m_columnWidth;
    request.rowHeight = m_rowHeight;
    request.students = m_rows;
    request.columns = m_columns;
    request.firstDay = firstColumn;
    request.lastDay = firstColumn + std::max(columns, 1) - 1;
    request.printColumnWidth = PrintColumnWidth(request.firstDay, request.lastDay);
    const AttendancePrintPlan plan = AttendancePrintPlan::ForMonth(request);
    GridPrintLayout layout;
    layout.rowsPerPage = plan.rowsPerPage;
    layout.columnsPerPage = plan.columnsPerPage;
    layout.pagesAcross = plan.pagesAcross;
    layout.pagesDown = plan.pagesDown;
    layout.printHeight = plan.printHeight;
    layout.columnWidth = plan.columnWidth;
    layout.titleOnEveryPage = true;
    return layout;
}

// Finds the widest weekday, date or code text of the printed days; 0 without a month or document.
// Codes count only from marks dated on those days, so a long code on another day does not widen
// the page.
int CGBAttendanceGradePane::PrintColumnWidth(int firstColumn, int lastColumn) const
{
    const CGBAttendanceCategory* month = Month();
    if (!month || !m_doc)
        return 0;
    const QFontMetrics metrics(GridStyle::GridFont());
    int width = 0;
    QSet<QString> dates;
    // The range is clipped to the month's columns, so a caller may ask for days past either end.
    for (int column = std::max(firstColumn, 0); column <= std::min(lastColumn, m_columns - 1); ++column) {
        const CGBAttendanceCellRecord* day = month->DayColumn(column);
        if (!day)
            continue;
        width = std::max({width, metrics.horizontalAdvance(day->m_weekday), metrics.horizontalAdvance(day->m_dateText)});
        dates.insert(LongDate(*day));
    }
    // A class repeats a few codes many times: each text is measured once.
    QSet<QString> codes;
    for (const auto& student : m_doc->m_students) {
        for (const auto& mark : student->m_attendance) {
            if (dates.contains(mark->m_longDate) && !codes.contains(mark->m_code)) {
                codes.insert(mark->m_code);
                width = std::max(width, metrics.horizontalAdvance(mark->m_code));
            }
        }
    }
    // Cells are drawn 4 pixels in from the right, and 8 leaves as much on the left: a widest text
    // of 42 pixels gives 50.
    return width + 8;
}

QString CGBAttendanceGradePane::PrintTitle() const
{
    if (!m_doc)
        return {};
    // value() returns an empty title instead of failing when the index has no month name.
    return m_doc->m_attendance.monthNames.value(m_month.Index());
}

// ---- drawing

void CGBAttendanceGradePane::OnDraw(QPainter& painter, const QRect& visible)
{
    // Picks up a width fitted since the last paint before the base class draws with it.
    TakeColumnWidth();
    CGBGradePane::OnDraw(painter, visible);
}

// The mark is looked up by student and date at every paint, so an edit needs only a repaint to
// show. A cell without a mark draws nothing.
void CGBAttendanceGradePane::DrawCell(QPainter& painter, int cell, const QRect& rect)
{
    const CGBAttendanceCategory* month = Month();
    if (!month || month->m_columnCount <= 0 || !m_doc)
        return;
    const CellPos pos = Geometry().CellIndexToPos(cell);
    const CGBAttendanceCellRecord* day = month->DayColumn(pos.column);
    const CGBStudentRecord* student = ClassAttendance(*m_doc).Student(pos.row);
    const CGBAttendanceRecord* mark = day && student ? student->FindAttendance(LongDate(*day)) : nullptr;
    if (!mark)
        return;
    const QFontMetrics metrics(painter.font());
    const int right = rect.left() + rect.width();
    painter.setPen(Qt::black);
    painter.drawText(right - metrics.horizontalAdvance(mark->m_code) - 4, rect.top() + 2 + metrics.ascent(),
        mark->m_code);
}

void CGBAttendanceGradePane::ShowCellStatus(CellPos pos)
{
    const CGBAttendanceCategory* month = Month();
    const CGBAttendanceCellRecord* day = month ? month->DayColumn(pos.column) : nullptr;
    const CGBStudentRecord* student = m_doc ? ClassAttendance(*m_doc).Student(pos.row) : nullptr;
    if (!day || !student)
        return;
    ShowStudentStatus(student, day->m_weekday + QLatin1Char(' ') + day->m_dateText);
}

// ---- keys, mouse and the code menu

void CGBAttendanceGradePane::OnChar(QChar c)
{
    if (c == QLatin1Char('\t') || c == QLatin1Char('\r') || c == QLatin1Char('\n'))
        return;
    // With no current cell the menu opens at cell 1. The cell's rectangle is in content
    // coordinates, so the scroll offset is taken off before the point is mapped to the screen.
    const QRect cell = GetCellRect(m_currentCell > 0 ? m_currentCell : 1).translated(-ContentOffset());
    ShowCodeMenu(viewport()->mapToGlobal(cell.topLeft()));
}

void CGBAttendanceGradePane::OnContextMenu(QPoint globalPoint, QPoint viewportPoint)
{
    // Handled as a plain left press first, because the menu's commands work from the current cell.
    OnLButtonDown(Qt::NoModifier, viewportPoint);
    ShowCodeMenu(globalPoint);
}

void CGBAttendanceGradePane::OnLButtonDblClk(QPoint point)
{
    ShowCodeMenu(viewport()->mapToGlobal(point));
}

void CGBAttendanceGradePane::OnDeleteKey()
{
    // Goes through the command, so the key and the menu item share one path.
    Run(ID_ATTENDANCE_DELETE_CODE);
}

void CGBAttendanceGradePane::FillCodeMenu(QMenu& menu) const
{
    // These go in first, because their texts are read back from the menu just below to reserve
    // their letters.
    AddCommandItems(menu, MENU_ATTENDANCE_POPUP);
    // The codes take the letters that neither the commands nor Delete Code have.
    MenuLetters letters(PopupMenuItems::Texts(menu) << kDeleteCode);
    const QStringList codes = m_doc ? ClassAttendance(*m_doc).Codes() : QStringList();
    // Each item carries its command id as data: code 0 has ID_ATTENDANCE_CODE_FIRST and code 29
    // that id plus 29. Codes after the thirtieth get no item.
    for (int i = 0; i < std::min<int>(int(codes.size()), kMaxCodeItems); ++i)
        menu.addAction(letters.Underline(codes[i]))->setData(ID_ATTENDANCE_CODE_FIRST + i);
    menu.addAction(kDeleteCode)->setData(int(ID_ATTENDANCE_DELETE_CODE));
}

void CGBAttendanceGradePane::ShowCodeMenu(QPoint globalPoint)
{
    QMenu menu(this);
    FillCodeMenu(menu);
    ExecMenu(menu, globalPoint);
}

// ---- commands

bool CGBAttendanceGradePane::Edit(const std::function<bool(AttendanceEditor&, const AttendanceCell&)>& edit)
{
    // Without a current cell, a month or a document nothing is edited and the result is false.
    const std::optional<AttendanceCell> cell = CurrentAttendanceCell();
    if (!cell || !m_doc)
        return false;
    ClassAttendance attendance(*m_doc);
    AttendanceEditor editor(attendance);
    ClearSelection();
    const bool changed = edit(editor, *cell);
    // An edit can bring in or remove the longest code, so the width is fitted before the repaint.
    // This happens even when the edit reports no change.
    m_month.Fit();
    InvalidateWindow();
    return changed;
}
