#pragma once

#include "document/RosterEditor.h"
#include "document/RosterSorter.h"
#include "document/ui/ClassEditGrid.h"
#include "shell/CommandSet.h"

class ClassWindow;

// The Class menu's commands over the list of students of the class in front: Add
// Students, Delete Selected Student, Archive and Restore, the six sorts, and Transfer
// Student Out and In through the clipboard. Each takes its row from the pane in front
// and leaves the grid showing the class as it now is. While an attendance month is in
// front they wait.
class RosterCommands : public CommandSet
{
public:
    // Takes a deleted student's information off the web service; the program wires in the
    // web client where it is put together.
    using WebInfoDelete = std::function<void(const CGDoc& doc, CGBStudentRecord& removed)>;

    RosterCommands(ClassWindow& frame, WebInfoDelete deleteWebInfo);

private:
    void OnAddStudents();
    // The Student Information of a row, once that command is there to ask.
    void AskStudentInfo(int row);
    void OnDeleteStudent();
    void OnArchive(bool archived);
    void OnSort(RosterSorter::Key key, bool selection);
    void OnTransferStudentOut();
    void OnTransferStudentIn();

    ClassWindow& m_frame;
    ClassEditGrid m_grid;
    WebInfoDelete m_deleteWebInfo;
};
