#include "document/ui/InfoCommands.h"

#include "document/AssignmentInfoEditor.h"
#include "document/CGDoc.h"
#include "document/ui/CGBAssignmentInfoPane.h"
#include "document/ui/CGBStudentInfoPane.h"
#include "grid/ui/ClassCommandRules.h"
#include "model/CGBCategory.h"
#include "model/CGBStudentRecord.h"
#include "model/CGBSubject.h"
#include "model/ClassObserver.h"
#include "resources/CommandIds.h"
#include "shell/ClassWindow.h"
#include "shell/DialogRunner.h"

#include <algorithm>

namespace {

CGBStudentRecord* Student(CGDoc& doc, int row)
{
    return row >= 0 && std::size_t(row) < doc.m_students.size() ? doc.m_students[std::size_t(row)].get() : nullptr;
}

} // namespace

InfoCommands::InfoCommands(ClassWindow& frame)
{
    SetRows({
        {.id = ID_STUDENT_INFO,
            .run = [&frame] { OnStudentInfo(frame); },
            .enabled = ClassCommandRules::ClassOpen(frame)},
    });
}

void InfoCommands::OnStudentInfo(ClassWindow& frame)
{
    // With no grid pane in front (a class just opened or set up, the seating chart, a
    // report) the class's current student is shown, so that a new class's students can be
    // entered from the first one on; a pane without a current cell gives the first row.
    const ClassWindow::GridCursor cursor
        = frame.CurrentView() == VIEW_GRID ? frame.Cursor() : ClassWindow::GridCursor {};
    if (cursor.pane == ClassWindow::GridCursor::Pane::Header)
        return;
    if (cursor)
        frame.Document()->m_currentStudent = std::int16_t(std::max(0, cursor.row));
    ShowStudentInformation(frame);
}

void InfoCommands::ShowStudentInformation(ClassWindow& frame)
{
    CGDoc& doc = *frame.Document();
    const CGBStudentRecord* shown = Student(doc, doc.m_currentStudent);
    if (!shown)
        return;
    CGBStudentInfoPane dialog(doc, StudentInfo::From(*shown), true, &frame);
    DialogRunner::Exec(dialog);
    // Next Student may have moved on: the student shown last takes the values. Values it
    // holds already leave the class as it is.
    CGBStudentRecord* student = Student(doc, doc.m_currentStudent);
    if (student && dialog.Info().StoreInto(*student)) {
        if (dialog.Info().markIncomplete)
            doc.CalculateGrades(true);
        doc.SetModified(true, true);
    }
    frame.RepaintGrid();
    if (dialog.PrintRequested())
        frame.RouteCommand(ID_PRINT_STUDENT_INFORMATION);
}

void InfoCommands::ShowAssignmentInformation(ClassWindow& frame)
{
    CGDoc& doc = *frame.Document();
    const ClassWindow::GridCursor cursor = frame.Cursor();
    if (!cursor || cursor.pane == ClassWindow::GridCursor::Pane::Names || !doc.SubjectInFront())
        return;
    CGBCategory* category = doc.SubjectInFront()->Category(doc.m_currentCategory - 1);
    // The first column without a current cell.
    const int column = std::max(0, cursor.column);
    // A pane over another list (an attendance month) has no assignments.
    if (!category || cursor.category != category || column >= category->m_columnCount)
        return;
    const AssignmentInfo info = AssignmentInfoEditor::Read(*category, column);
    CGBAssignmentInfoPane dialog(info, doc.m_standardsBased, &frame);
    DialogRunner::Exec(dialog);
    AssignmentInfoEditor::Write(doc, *category, column, info, dialog.Info());
    // A new ID or maximum may need a wider column: the grid measures it again at once.
    frame.RefreshGridGeometry();
    doc.Observer().Repaint();
}
