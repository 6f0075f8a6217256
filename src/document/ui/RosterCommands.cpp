/*
 * Runs the commands over a class's student list. Handlers take a row or range from ClassEditGrid,
 * pass the work to RosterEditor, RosterSorter or StudentTransfer, and bring the grid up to date
 * after a change. Adding, deleting and sorting rebuild the grid, while archiving and transferring
 * in only repaint it. One enabled rule serves all the commands and holds them back without a
 * document or with an attendance month in front.
 */
#include "document/ui/RosterCommands.h"

#include "document/CGDoc.h"
#include "document/RosterEditor.h"
#include "document/StudentTransfer.h"
#include "document/ui/CGBDialogAddStudents.h"
#include "document/ui/CGBDialogDeleteStudent.h"
#include "document/ui/CGBDialogTransferStudentOut.h"
#include "grid/ui/GridClipboard.h"
#include "model/CGBStudentRecord.h"
#include "resources/CommandIds.h"
#include "shell/ClassWindow.h"
#include "shell/DialogRunner.h"

namespace {

// Ties a command id to its sort key; with selection set, only the rows selected in the name column
// are sorted.
struct SortCommand {
    int id;
    RosterSorter::Key key;
    bool selection;
};

constexpr SortCommand kSorts[] = {
    {ID_CLASS_SORT_BY_NAME_ALL, RosterSorter::Key::Name, false},
    {ID_CLASS_SORT_BY_NAME_SELECTION, RosterSorter::Key::Name, true},
    {ID_CLASS_SORT_BY_ID_ALL, RosterSorter::Key::Id, false},
    {ID_CLASS_SORT_BY_ID_SELECTION, RosterSorter::Key::Id, true},
    {ID_CLASS_SORT_BY_RANK_ALL, RosterSorter::Key::Rank, false},
    {ID_CLASS_SORT_BY_RANK_SELECTION, RosterSorter::Key::Rank, true},
};

} // namespace

RosterCommands::RosterCommands(ClassWindow& frame, WebInfoDelete deleteWebInfo)
    : m_frame(frame)
    , m_grid(frame)
    , m_deleteWebInfo(std::move(deleteWebInfo))
{
    const auto editable = [this] { return m_frame.Document() != nullptr && !m_grid.AttendanceShown(); };
    SetRows({
        {.id = ID_CLASS_ADD_STUDENTS, .run = [this] { OnAddStudents(); }, .enabled = editable},
        {.id = ID_CLASS_DELETE_STUDENT, .run = [this] { OnDeleteStudent(); }, .enabled = editable},
        {.id = ID_CLASS_ARCHIVE_STUDENT, .run = [this] { OnArchive(true); }, .enabled = editable},
        {.id = ID_CLASS_RESTORE_ARCHIVE, .run = [this] { OnArchive(false); }, .enabled = editable},
        {.id = ID_TRANSFER_STUDENT_OUT, .run = [this] { OnTransferStudentOut(); }, .enabled = editable},
        {.id = ID_TRANSFER_STUDENT_IN, .run = [this] { OnTransferStudentIn(); }, .enabled = editable},
    });
    for (const SortCommand& sort : kSorts) {
        // Key and selection are captured by value, since the handler runs after the loop has
        // ended.
        const RosterSorter::Key key = sort.key;
        const bool selection = sort.selection;
        Set({.id = sort.id, .run = [this, key, selection] { OnSort(key, selection); }, .enabled = editable});
    }
}

// Selects the row first, because the routed command takes its student from the window and not from
// an argument. A row that cannot be selected asks nothing.
void RosterCommands::AskStudentInfo(int row)
{
    if (!m_frame.SelectStudentRow(row))
        return;
    if (m_frame.CanRoute(ID_STUDENT_INFO))
        m_frame.RouteCommand(ID_STUDENT_INFO);
}

void RosterCommands::OnAddStudents()
{
    CGDoc& doc = m_grid.Doc();
    RosterEditor editor(doc);
    // An empty row on offer is used before any new one is inserted; a negative result means there
    // is none.
    const int empty = editor.OfferEmptyRow();
    if (empty >= 0) {
        // Student Information falls back on the current student when no grid pane is in front, so
        // this is set before the command runs.
        doc.m_currentStudent = std::int16_t(empty);
        // The row becomes a student only when Student Information gave it something.
        const std::uint64_t edits = doc.Edits();
        AskStudentInfo(empty);
        // Routing hands back no dialog result here, so the edit number is compared instead: if it
        // is the same as before, the class is neither marked modified nor recalculated.
        if (doc.Edits() != edits) {
            doc.SetModified(true, true);
            doc.CalculateGrades(true);
        }
        m_grid.Rebuild(1);
        return;
    }
    // Without a grid in front no dialog is shown and one student goes in at the end: with 12
    // students the position is 12, just past row 11.
    int position = doc.m_studentCount;
    int count = 1;
    if (m_grid.GridInFront()) {
        CGBDialogAddStudents dialog(&m_frame);
        if (DialogRunner::Exec(dialog) != QDialog::Accepted)
            return;
        count = dialog.Count();
        // No student row selected (no current cell, the assignment header) adds at the top.
        if (dialog.AboveSelection())
            position = std::max(0, m_grid.CurrentRow());
    }
    if (!editor.InsertStudents(position, count, *doc.SubjectInFront()))
        return;
    m_grid.Rebuild(1);
    // Asks for the new rows in turn: position 5 with a count of 3 visits rows 5, 6 and 7.
    for (int i = 0; i < count; ++i)
        AskStudentInfo(position + i);
}

void RosterCommands::OnDeleteStudent()
{
    CGDoc& doc = m_grid.Doc();
    const int row = m_grid.TargetRow();
    // A row of -1 or one past the list becomes null, which ends the command before anything is
    // asked.
    const CGBStudentRecord* student
        = row >= 0 && std::size_t(row) < doc.m_students.size() ? doc.m_students[std::size_t(row)].get() : nullptr;
    if (!student)
        return;
    CGBDialogDeleteStudent dialog(student->NameUnmarked(), &m_frame);
    if (DialogRunner::Exec(dialog) != QDialog::Accepted)
        return;
    const auto deleteWebInfo = [&](CGBStudentRecord& removed) { m_deleteWebInfo(doc, removed); };
    if (RosterEditor(doc).DeleteStudent(row, deleteWebInfo, *doc.SubjectInFront()))
        m_grid.Rebuild();
}

void RosterCommands::OnArchive(bool archived)
{
    // CurrentRow and not TargetRow: with no grid in front this does nothing, where TargetRow would
    // give the first student.
    const int row = m_grid.CurrentRow();
    if (row >= 0 && RosterEditor(m_grid.Doc()).SetArchived(row, archived))
        m_grid.Repaint();
}

void RosterCommands::OnSort(RosterSorter::Key key, bool selection)
{
    CGDoc& doc = m_grid.Doc();
    // The half-open range starts as the whole class. A selection sort has SelectedRows replace it,
    // and ends here if there is no usable selection.
    int first = 0;
    int last = doc.m_studentCount;
    if (selection && !m_grid.SelectedRows(first, last))
        return;
    // An open edit is ended before the rows change places under it.
    if (m_grid.GridInFront())
        m_frame.EndGridEdit();
    if (RosterSorter(doc).Sort(key, first, last, *doc.SubjectInFront()))
        m_grid.Rebuild();
}

void RosterCommands::OnTransferStudentOut()
{
    CGDoc& doc = m_grid.Doc();
    int first = m_grid.TargetRow();
    // EndNameEdit is tested last, so a name edit is ended only when there is a row to transfer; if
    // it fails, nothing is copied.
    if (first < 0 || first >= doc.m_studentCount || !m_frame.EndNameEdit())
        return;
    int last = first + 1;
    // A selected block replaces the single row. Without one the bounds stay as they are, so row 4
    // goes out as the range 4 to 5.
    m_grid.SelectedRows(first, last);
    CGBDialogTransferStudentOut dialog(&m_frame);
    if (DialogRunner::Exec(dialog) != QDialog::Accepted)
        return;
    const auto mode = StudentTransfer::Mode(dialog.Choice());
    GridClipboard::SetText(StudentTransfer(doc).StudentsOut(first, last - first, mode));
}

void RosterCommands::OnTransferStudentIn()
{
    const int first = m_grid.TargetRow();
    CGDoc& doc = m_grid.Doc();
    // The clipboard is read only once there is a target row, and a failed transfer skips both the
    // signal and the repaint.
    if (first < 0 || !StudentTransfer(doc).StudentsIn(GridClipboard::Text(), first, *doc.SubjectInFront()))
        return;
    // A view of the students (the classroom's seats) shows the names that came in.
    Q_EMIT m_frame.StudentNamesChanged();
    m_grid.Repaint();
}
