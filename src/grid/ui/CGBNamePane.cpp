/*
 * Shows the document's students as a column of rows, lets names be typed or edited in place, and
 * carries out the Edit commands and printing on them. Rows count from 1 and map to element row - 1
 * of the student list. Student() looks a record up for drawing and printing, while GetCellRecord()
 * also fills an empty slot and serves the paths that write. Copying whole students goes through
 * StudentTransfer and sets a profile flag, from which the next Paste learns how to read the
 * clipboard.
 */
#include "grid/ui/CGBNamePane.h"

#include "document/CGDoc.h"
#include "document/StudentTransfer.h"
#include "grid/CellBlockText.h"
#include "grid/ui/CGBDialogCopyStudentInformation.h"
#include "grid/ui/CGBSplit.h"
#include "grid/ui/GridClipboard.h"
#include "grid/ui/GridLines.h"
#include "shell/PageText.h"
#include "grid/ui/GridPrintContext.h"
#include "grid/ui/GridStyle.h"
#include "model/CGBStudentRecord.h"
#include "platform/AnsiCodec.h"
#include "platform/AppState.h"
#include "platform/Profile.h"
#include "platform/ProfileKeys.h"
#include "resources/CommandIds.h"
#include "shell/DialogRunner.h"

#include <QFontMetrics>
#include <QPainter>

#include <algorithm>

CGBNamePane::CGBNamePane(CGDoc* doc, CGBSplit* split, QWidget* parent)
    : CGBCellPane(doc, split, PANE_KIND_NAME, parent)
{
    // Cut clears the names only when they were copied: Cancel in the Copy dialog keeps them.
    Commands().Set({.id = ID_EDIT_CUT, .run = [this] {
        if (Copy())
            ClearCut();
    }});
}

void CGBNamePane::OnInitialUpdate()
{
    CGBCellPane::OnInitialUpdate();
    // Applies the stored mode again after the base update, so the students' editable flags agree
    // with what the pane shows.
    SetDisplay(m_display);
}

void CGBNamePane::SetDisplay(Display display)
{
    m_display = display;
    if (m_doc) {
        for (const auto& student : m_doc->m_students) {
            if (student)
                student->m_editable = display == Display::Names;
        }
    }
    viewport()->update();
}

CGBStudentRecord* CGBNamePane::Student(int row) const
{
    // Row 0 stands for no current cell and gives null. The test also keeps the casts to an
    // unsigned type from wrapping around.
    if (!m_doc || row < 1 || std::size_t(row) > m_doc->m_students.size())
        return nullptr;
    return m_doc->m_students[std::size_t(row - 1)].get();
}

CGBStudentRecord* CGBNamePane::GetCellRecord(int row)
{
    // The student list bounds the row as well as the pane's cells, and it is not lengthened here:
    // with 60 slots, row 61 gives null.
    if (!m_doc || row < 1 || row > m_rows * m_columns || std::size_t(row) > m_doc->m_students.size())
        return nullptr;
    auto& slot = m_doc->m_students[std::size_t(row - 1)];
    if (!slot) {
        slot = std::make_unique<CGBStudentRecord>();
        slot->SetDocument(m_doc);
    }
    return slot.get();
}

CGBAbstractCell* CGBNamePane::ExistingCell(int cell) const
{
    return Student(cell);
}

bool CGBNamePane::IsArchived(int row) const
{
    const CGBStudentRecord* student = Student(row);
    return student && student->m_archived;
}

QString CGBNamePane::RowText(const CGBStudentRecord& student, bool idNumbers, bool printed) const
{
    if (idNumbers)
        return student.GetIdNumber();
    const QString name = printed ? student.NameUnmarked() : student.GetName();
    switch (m_display) {
    case Display::IdNumbers:
        return student.GetIdNumber();
    case Display::NamesAndIds:
        return name + QLatin1Char('/') + student.GetIdNumber();
    case Display::Names:
        break;
    }
    return name;
}

// ---- drawing

void CGBNamePane::OnDraw(QPainter& painter, const QRect& visible)
{
    CGBCellPane::OnDraw(painter, visible);
    // Each line is the bottom pixel of its row. With rows of 20 pixels and y 45 to 99 visible,
    // rows 2 to 5 get lines at y 39 to 99. The pane's last row gets none, because the edge starts
    // right below it.
    const int first = std::max(1, visible.top() / m_rowHeight);
    const int last = std::min(m_rows - 1, visible.bottom() / m_rowHeight + 1);
    for (int row = first; row <= last; ++row)
        GridStyle::HLine(painter, 0, m_rowHeight * row - 1, m_totalWidth, Qt::black);
    const auto colours = GridStyle::EdgeColours();
    // Each pass moves one pixel down and one pixel left, so the bottom and left lines of the same
    // colour meet in the lower left corner.
    for (int i = 0; i < 5; ++i) {
        GridStyle::HLine(painter, 0, m_totalHeight + i, m_totalWidth + 10, colours[std::size_t(i)]);
        GridStyle::VLine(painter, 4 - i, 0, m_totalHeight + 1 + i, colours[std::size_t(i)]);
    }
}

void CGBNamePane::DrawCell(QPainter& painter, int cell, const QRect& rect)
{
    const CGBStudentRecord* student = Student(cell);
    if (!student)
        return;
    const QFont font = painter.font();
    const QPoint baseline(rect.left() + 7, rect.top() + 2 + QFontMetrics(font).ascent());
    DrawCellText(painter, font, Qt::black, baseline, RowText(*student, false));
}

QRect CGBNamePane::MarkRect(int cell) const
{
    // Leaves out the five edge columns on the left and the row line in the bottom pixel.
    return GetCellRect(cell).adjusted(5, 0, 0, -1);
}

void CGBNamePane::ShowCellStatus(CellPos pos)
{
    ShowStudentStatus(Student(pos.row + 1), QString());
}

// ---- mouse and typing

void CGBNamePane::OnLButtonDblClk(QPoint)
{
    if (m_split)
        m_split->RouteCommand(ID_STUDENT_INFO);
}

void CGBNamePane::OnChar(QChar c)
{
    if (m_currentCell == 0 || c == QChar('\t') || c == QChar('\r') || c == QChar('\n'))
        return;
    CGBStudentRecord* student = GetCellRecord(m_currentCell);
    if (!student || student->m_archived)
        return;
    // Backspace (8) is handed on to TypeNameChar. Other control characters, and those the ANSI
    // codec cannot encode, only beep and leave the name alone.
    if (c.unicode() != 8 && (c.unicode() < 0x20 || !AnsiCodec::CanEncode(c))) {
        GridStyle::Beep();
        return;
    }
    BeginTyping();
    // The first key after m_replaceOnType was set replaces the old entry; the flag is dropped
    // below, so later keys work on what is there.
    if (m_replaceOnType)
        student->Clear();
    student->TypeNameChar(c);
    RepaintCell(m_currentCell);
    m_replaceOnType = false;
    SetModified(true);
}

void CGBNamePane::OnDeleteKey()
{
    // An archived student's name is kept, as typing, Clear, Paste and Fill keep it.
    if (IsArchived(m_currentCell))
        return;
    CGBCellPane::OnDeleteKey();
}

bool CGBNamePane::BeginEdit(int cell)
{
    CGBStudentRecord* student = GetCellRecord(cell);
    if (!m_doc || !student || student->m_archived)
        return false;
    const QRect rect = GetCellRect(cell).adjusted(7, 0, -2, -5).translated(-1, 2);
    OpenEditor(cell, rect, Qt::AlignLeft, student->GetName(), true);
    return true;
}

void CGBNamePane::EndEdit()
{
    // The record is looked up again by its cell number instead of being held since BeginEdit, so
    // no pointer has to stay valid while the editor is open.
    CloseEditor([this](int cell, const QString& text) {
        if (CGBStudentRecord* student = GetCellRecord(cell))
            student->SetName(text);
    });
}

// ---- Edit commands over names

void CGBNamePane::OnEditCopy()
{
    Copy();
}

namespace {

// Whether the last Copy of the name column took whole students ("Copy"/"All Student
// Info"), which the next Paste brings in once.
bool CopiedWholeStudents()
{
    const Profile* profile = AppState::Global().profile;
    return profile && profile->Int(ProfileKey::CopyAllStudentInfo) != 0;
}

void SetCopiedWholeStudents(bool whole)
{
    if (Profile* profile = AppState::Global().profile)
        profile->Set(ProfileKey::CopyAllStudentInfo, whole ? 1 : 0);
}

} // namespace

bool CGBNamePane::Copy()
{
    if (m_currentCell == 0 && m_selected.IsEmpty())
        return false;
    CGBDialogCopyStudentInformation dialog(this);
    if (DialogRunner::Exec(dialog) != QDialog::Accepted)
        return false;
    if (dialog.Choice() == CGBDialogCopyStudentInformation::AllInformation) {
        // Text still in the in-place editor has to reach its record first, or the export would
        // miss it.
        EndEdit();
        const CellBlock block = WorkingBlock();
        const int first = Geometry().CellIndexToPos(block.first).row;
        GridClipboard::SetText(
            StudentTransfer(*m_doc).StudentsOut(first, std::max(1, block.rows), StudentTransfer::InformationOnly));
        SetCopiedWholeStudents(true);
        return true;
    }
    // The names go as every output names the students, an archived one without its mark.
    CopyBlock([this](int row) {
        const CGBStudentRecord* student = Student(row);
        return student ? student->NameUnmarked() : QString();
    });
    return true;
}

void CGBNamePane::OnEditPaste()
{
    if (m_currentCell == 0)
        return;
    ResetUndo();
    if (CopiedWholeStudents()) {
        // Dropped before the clipboard is read, so the flag serves a single Paste even when
        // StudentsIn returns false; the next Paste reads plain names.
        SetCopiedWholeStudents(false);
        EndEdit();
        CGBSubject& shown = *m_doc->SubjectInFront();
        if (StudentTransfer(*m_doc).StudentsIn(GridClipboard::Text(), m_currentCell - 1, shown))
            InvalidateWindow();
        return;
    }
    const auto block = CellBlockText::Parse(GridClipboard::Text());
    // A block that does not fit is refused whole. With 30 rows and cell 28 current, three rows fit
    // (27 + 3 = 30) and four do not.
    if (!block || block->Columns() > m_columns || m_currentCell - 1 + block->Rows() > m_rows)
        return;
    ClearSelection();
    for (int r = 0; r < block->Rows(); ++r) {
        CGBStudentRecord* student = GetCellRecord(m_currentCell + r);
        // Stops at the first archived or unavailable row: names above it stay pasted and rows
        // below get nothing, whereas Fill skips such rows and goes on.
        if (!student || student->m_archived)
            break;
        BeginCellEdit(m_currentCell + r);
        student->Clear();
        student->SetName(block->Cell(r, 0));
        RepaintCell(m_currentCell + r);
    }
    SetModified(true);
}

void CGBNamePane::OnEditClearSelection()
{
    if (m_currentCell == 0)
        return;
    ResetUndo();
    CGBStudentRecord* student = GetCellRecord(m_currentCell);
    if (!student || student->m_archived)
        return;
    // The editor must close before Clear(), since closing it later would write its text back over
    // the emptied name.
    EndEdit();
    BeginCellEdit(m_currentCell);
    student->Clear();
    RepaintCell(m_currentCell);
    // Fill now spreads the emptied name of the current cell over the selected block. The flag
    // keeps it from calling ResetUndo again after the current cell's edit has begun.
    m_inClear = true;
    OnEditFillSelection();
    m_inClear = false;
    SetModified(true);
}

void CGBNamePane::OnEditFillSelection()
{
    if (m_currentCell == 0 || m_selected.IsEmpty())
        return;
    if (!m_inClear)
        ResetUndo();
    const CGBStudentRecord* source = Student(m_currentCell);
    if (!source)
        return;
    // An archived source gives its name without the mark: the students filled are not archived.
    const QString name = source->NameUnmarked();
    // Copied first, because ClearSelection() empties the member while the loop still needs the
    // block.
    const CellBlock block = m_selected;
    ClearSelection();
    for (int row : Geometry().BlockCells(block)) {
        CGBStudentRecord* student = GetCellRecord(row);
        if (!student || student->m_archived || student->GetName() == name)
            continue;
        BeginCellEdit(row);
        student->SetName(name);
        RepaintCell(row);
    }
    SetModified(true);
}

// ---- printing

void CGBNamePane::PrintPage(QPainter& painter, const GridPrintContext& context)
{
    const int first = context.layout.FirstRow(context.page);
    const int last = std::min(first + context.layout.rowsPerPage, m_rows);
    // With first 40, 40 rows a page and 65 rows in the pane, last is 65 and 25 rows are printed; a
    // page starting past the end prints none.
    const int printed = std::max(0, last - first);
    const QFont font = GridStyle::GridFont();
    painter.setFont(font);
    painter.setPen(Qt::black);
    const int ascent = QFontMetrics(painter.font()).ascent();
    GridLines lines;
    GatheringTexts(painter, context.texts, [&] {
        for (int k = 0; k < printed; ++k) {
            // Every page borrows the rectangles of the pane's top rows; first is added only to
            // find the student.
            const QRect rect = GetCellRect(k + 1);
            if (const CGBStudentRecord* student = Student(first + k + 1)) {
                const QPoint baseline(rect.left() + 7, rect.top() + 2 + ascent);
                DrawCellText(painter, font, Qt::black, baseline, RowText(*student, context.printIdNumbers, true));
            }
            if (k + 1 < printed)
                lines.HLine(0, rect.bottom(), m_columnWidth);
        }
    });
    lines.VLine(m_totalWidth - 1, 0, printed * m_rowHeight);
    lines.Draw(painter, Qt::black);
    // How far the bottom edge runs on past the names: under the whole empty grid, or under one
    // body column at most. With names 125 wide, body columns 30 and 8 to print, columns is 30 and
    // edge 150.
    const int columns = context.emptyGrid
        ? GridPrintContext::kEmptyGridColumns * GridPrintContext::kEmptyGridColumnWidth
        : context.bodyColumnWidth * std::min(context.printColumns, 1);
    const int edge = m_columnWidth + columns - 5;
    const auto colours = GridStyle::EdgeColours();
    const int height = printed * m_rowHeight;
    for (int i = 0; i < 5; ++i) {
        GridStyle::HLine(painter, 0, height + i, edge + 10, colours[std::size_t(i)]);
        GridStyle::VLine(painter, 4 - i, 0, height + 1 + i, colours[std::size_t(i)]);
    }
}
