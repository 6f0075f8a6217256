/*
 * Connects the seating command ids to the classroom pane of one class window. The constructor
 * registers a row for each command, with functions that run it and, where needed, tell its state
 * or text. Those functions look the classroom up anew at each call, so the rows can be made before
 * a classroom is opened. Commands that need an answer from the teacher ask for it here through
 * dialogs and pass the result on to the classroom.
 */
#include "seating/ui/SeatingCommands.h"

#include "document/CGDoc.h"
#include "grid/ui/ClassCommandRules.h"
#include "grid/ui/ClassViewRegistry.h"
#include "model/CGBCategory.h"
#include "model/CGBSubject.h"
#include "records/CGBSeatArrangement.h"
#include "resources/CommandIds.h"
#include "resources/CommandTable.h"
#include "seating/SeatingReset.h"
#include "seating/ui/CGBClassroomPane.h"
#include "seating/ui/CGBDialogAssignSelector.h"
#include "seating/ui/CGBDialogGroupStudents.h"
#include "seating/ui/CGBDialogNewSeatArragement.h"
#include "seating/ui/CGBDialogSetupClassroom.h"
#include "shell/ClassWindow.h"
#include "shell/ContextBarTable.h"
#include "shell/DialogRunner.h"
#include "widgets/MenuLetters.h"

namespace {

// Both end ids belong to the range, hence the + 1. The category commands use the same count from
// their own first id.
constexpr int kRangeSize = ID_SEATS_ARRANGEMENT_LAST - ID_SEATS_ARRANGEMENT_FIRST + 1;

// An empty result means that no arrangement has this index; the command row is then hidden.
std::optional<QString> ArrangementName(const ClassWindow& frame, std::size_t index)
{
    const CGDoc* doc = frame.Document();
    if (!doc || index >= doc->m_seatArrangements.size())
        return std::nullopt;
    return doc->m_seatArrangements[index]->m_name;
}

// The categories are those of the subject in front, so the same index can name another category
// after the subject changes.
std::optional<QString> CategoryName(const ClassWindow& frame, std::size_t index)
{
    const CGDoc* doc = frame.Document();
    if (!doc || !doc->SubjectInFront() || index >= doc->SubjectInFront()->m_categories.size())
        return std::nullopt;
    return doc->SubjectInFront()->m_categories[index]->GetName();
}

// A saved arrangement's or a category's name as its drop-down lists it: underlined by the
// first of its letters that neither the drop-down's own items nor the names above it took.
QString DropDownText(MenuResource menu, std::size_t index,
    std::optional<QString> (*nameOf)(const ClassWindow&, std::size_t), const ClassWindow& frame)
{
    QStringList fixed;
    for (const CommandRow* row : CommandTable::MenuRows(menu)) {
        // Rows with id 0 are skipped, so their texts take no letters.
        if (row->id != 0)
            fixed << CommandTable::MenuLabel(row->text);
    }
    MenuLetters letters(fixed);
    QString text;
    // The letter a name gets depends on the names before it, so they are all replayed: for index 2
    // the loop underlines names 0, 1 and 2 and returns the third text.
    for (std::size_t i = 0; i <= index; ++i)
        text = letters.Underline(nameOf(frame, i).value_or(QString()));
    return text;
}

} // namespace

CGBClassroomPane* SeatingCommands::Classroom(const ClassWindow& frame)
{
    // Null both when the window has no such view and when the view is of another type.
    return qobject_cast<CGBClassroomPane*>(frame.View(VIEW_OTHER));
}

SeatingCommands::SeatingCommands(ClassWindow& frame, AssignmentEditor editAssignment)
    : m_frame(frame)
    , m_editAssignment(std::move(editAssignment))
{
    // The frame is captured by reference here and in the rows, so it must outlive this command
    // set.
    const auto open = [&frame] { return Classroom(frame) != nullptr; };
    // A row that runs one operation of the open classroom.
    const auto onClassroom = [&frame, open](int id, void (CGBClassroomPane::*operation)()) {
        // run uses the classroom without testing for null; it counts on enabled having been true
        // when the command is run.
        return Row{.id = id, .run = [&frame, operation] { (Classroom(frame)->*operation)(); }, .enabled = open};
    };
    SetRows({
        {.id = ID_CLASS_SEATING_CHART,
            .run =
                [&frame] {
                    if (const ClassView* view = ClassViewRegistry::Installed().ForCommand(ID_CLASS_SEATING_CHART))
                        frame.ShowClassView(*view);
                },
            .enabled = ClassCommandRules::ClassOpen(frame)},
        // Reset Seats works on the class with or without a classroom, but the Class menu
        // shows it only while the classroom is in front.
        {.id = ID_CLASS_RESET_SEATS,
            .run = [this] { OnResetSeats(); },
            .enabled = ClassCommandRules::ClassOpen(frame),
            .visible = [&frame, open] { return open() && frame.CurrentView() == VIEW_OTHER; }},
        onClassroom(ID_SEATS_ALPHABETIZE, &CGBClassroomPane::Alphabetize),
        onClassroom(ID_SEATS_RANDOMIZE, &CGBClassroomPane::Randomize),
        {.id = ID_SEATS_ABILITY_GROUP,
            .run =
                [&frame] {
                    // The dialog is passed as a function, so GroupByAbility decides when the
                    // question is put.
                    Classroom(frame)->GroupByAbility([&frame] { return CGBDialogGroupStudents::Ask(&frame); });
                },
            .enabled = open},
        onClassroom(ID_SEATS_SHOW_HIDE_GRADES, &CGBClassroomPane::ToggleHideScores),
        onClassroom(ID_SEATS_SMALL_LARGE, &CGBClassroomPane::ToggleSmallSeats),
        {.id = ID_SEATS_GRID_ON,
            .run = [&frame] { Classroom(frame)->ToggleGrid(); },
            .enabled = open,
            .checked = [&frame] { return Classroom(frame) && Classroom(frame)->Model().GridOn(); }},
        {.id = ID_SEATS_ADD_ARRANGEMENT, .run = [this] { OnAddArrangement(); }, .enabled = open},
        {.id = ID_SEATS_DELETE_ARRANGEMENT,
            .run = [&frame] { Classroom(frame)->DeleteArrangement(); },
            .enabled = [&frame] { return Classroom(frame) && Classroom(frame)->Model().CanDeleteArrangement(); }},
        {.id = ID_PRINT_CLASSROOM, .run = [this] { OnPrintClassroom(); }, .enabled = open},
        // Attendance on the seats is not built.
        {.id = ID_SEATS_TODAYS_ATTENDANCE},
    });
    // The drop-downs list the saved arrangements and the current subject's categories.
    for (int i = 0; i < kRangeSize; ++i) {
        // A row is made for every id in the range, whatever the class holds now. Names are looked
        // up when text or visible is called, so the drop-downs follow later changes; i and index
        // are captured by value because they end with each pass.
        const std::size_t index = std::size_t(i);
        Set({.id = ID_SEATS_ARRANGEMENT_FIRST + i,
            .run = [&frame, i] { Classroom(frame)->SelectArrangement(i); },
            .enabled = open,
            .text = [&frame, index] { return DropDownText(MENU_SEATS_ARRANGEMENT, index, ArrangementName, frame); },
            .visible = [&frame, index] { return ArrangementName(frame, index).has_value(); }});
        Set({.id = ID_SEATS_CATEGORY_FIRST + i,
            .run = [this, i] { OnDisplayAssignment(i); },
            .enabled = open,
            .text = [&frame, index] { return DropDownText(MENU_SEATS_ASSIGNMENT, index, CategoryName, frame); },
            .visible = [&frame, index] { return CategoryName(frame, index).has_value(); }});
    }
}

void SeatingCommands::OnResetSeats()
{
    CGBDialogSetupClassroom dialog(&m_frame);
    // Escape, or closing the dialog, changes nothing.
    if (DialogRunner::Exec(dialog) != QDialog::Accepted)
        return;
    const CGBDialogSetupClassroom::Result size = dialog.Values();
    // An open classroom resets the seats itself; otherwise the reset works on the document alone,
    // which the command's enabled rule requires to be there.
    if (CGBClassroomPane* classroom = Classroom(m_frame))
        classroom->ResetSeats(size.rows, size.columns);
    else
        SeatingReset::ResetSeats(*m_frame.Document(), size.rows, size.columns);
}

// A cancelled dialog gives no name, and then nothing is added.
void SeatingCommands::OnAddArrangement()
{
    if (const std::optional<QString> name = CGBDialogNewSeatArragement::Ask(&m_frame))
        Classroom(m_frame)->AddArrangement(*name);
}

void SeatingCommands::OnDisplayAssignment(int category)
{
    // The texts are listed in the order of the entries, so the number the dialog returns is also
    // the index of the chosen entry.
    const auto choose = [this](const std::vector<SeatAssignmentChoice::Entry>& entries)
        -> std::optional<SeatAssignmentChoice::Entry> {
        QStringList texts;
        for (const SeatAssignmentChoice::Entry& entry : entries)
            texts << entry.text;
        const std::optional<int> chosen = CGBDialogAssignSelector::Ask(texts, &m_frame);
        if (!chosen)
            return std::nullopt;
        return entries[std::size_t(*chosen)];
    };
    // With no editor handed in, the answer is the same as for a cancelled one: no assignment
    // information.
    const auto describe = [this](const AssignmentInfo& info) -> std::optional<AssignmentInfo> {
        if (!m_editAssignment)
            return std::nullopt;
        return m_editAssignment(m_frame, info);
    };
    // The classroom gets both questions as functions and so needs to know neither the dialogs nor
    // the assignment editor.
    Classroom(m_frame)->DisplayAssignment(category, choose, describe);
}

void SeatingCommands::OnPrintClassroom()
{
    Classroom(m_frame)->PrintWithDialog();
}
