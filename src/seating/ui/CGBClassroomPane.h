#pragma once

#include "seating/ClassroomModel.h"
#include "seating/SeatAssignmentChoice.h"
#include "seating/ui/ClassroomLook.h"
#include "shell/CommandSet.h"
#include "shell/CommandTarget.h"

#include <QScrollArea>

#include <functional>
#include <memory>
#include <optional>
#include <vector>

class CGBSeatPane;
class CGBSeatTracker;
class CGDoc;
class ClassWindow;
class QPrinter;
class SeatRandom;

// The seating chart of a class: the classroom drawn as a sunken rectangle in a scrolling
// area of the screen's size, with one seat window per student. It is built from the class
// document and the services it draws and orders with, and offers the seating operations
// as plain functions for the commands that drive it. In front, it answers Print itself.
class CGBClassroomPane : public QScrollArea, public CommandTarget
{
    Q_OBJECT
public:
    // `frame`: the class window the chart shows in, whose printer Print prints on and whose
    // program Print asks to offer landscape; null for a chart on its own, which prints only
    // through Print(printer). `screen` fixes the screen the room is laid out for; by
    // default the widget's screen.
    CGBClassroomPane(CGDoc& doc, const ClassroomLook& look, SeatRandom& random, ClassWindow* frame,
        std::optional<ClassroomScreen> screen = std::nullopt, QWidget* parent = nullptr);
    ~CGBClassroomPane() override;

    ClassroomModel& Model() { return *m_model; }
    CGDoc& Document() const { return m_doc; }
    const ClassroomLook& Look() const { return m_look; }
    QWidget* Room() const { return m_room; }
    const std::vector<CGBSeatPane*>& SeatPanes() const { return m_seatPanes; }
    CGBSeatPane* PaneOf(const ClassroomSeat* seat) const;
    CGBSeatPane* CurrentSeatPane() const;

    // ---- seating operations
    // Builds the seats afresh from the class (also after Small/Large Seats).
    void InitSeats();
    // Reset Seats with the dialog's rows and columns; false when the room is too small.
    bool ResetSeats(int rows, int columns);
    void Alphabetize();
    void Randomize();
    void GroupByAbility(const std::function<int()>& askGroupSize);
    void ToggleHideScores();
    void ToggleSmallSeats();
    void ToggleGrid();
    void AddArrangement(const QString& name);
    void DeleteArrangement();
    void SelectArrangement(int index);
    void ShowAssignment(int category, int column);
    // Display Assignment for category j of the current subject (0: the summary): the scores
    // are shown again if hidden, `choose` picks one of the category's assignments and, for a
    // new one, `describe` edits its information (both empty when cancelled: a new assignment
    // cancelled adds nothing). Small seats show no scores: the teacher is told so and
    // nothing changes.
    using AssignmentChooser
        = std::function<std::optional<SeatAssignmentChoice::Entry>(const std::vector<SeatAssignmentChoice::Entry>&)>;
    using AssignmentDescriber = std::function<std::optional<AssignmentInfo>(const AssignmentInfo&)>;
    void DisplayAssignment(int category, const AssignmentChooser& choose, const AssignmentDescriber& describe);
    void ShowSeatSummaries();
    void RefreshSeatNames();
    // Builds the seats again when the class's students are no longer those on the seats
    // (students added, deleted or imported); the seats' names follow theirs either way.
    void FollowRoster();

    // ---- used by the seats
    // Ends the current seat's edit, runs the movement and opens the new seat's editor.
    void MoveCursor(void (ClassroomModel::*movement)(bool));
    // A click on a seat: it becomes current and opens its editor.
    void ClickSeat(CGBSeatPane& pane);
    void BeginDrag(CGBSeatPane& pane, QPoint roomPoint);
    void DragTo(QPoint roomPoint);
    void EndDrag(QPoint roomPoint);
    // Frames the seats as the model holds them and puts their windows at their places.
    void SyncSeats();
    // The pop-up menu of a seat (Edit Student Information), or of the room without one:
    // "Classroom" and the current subject's categories, which go to the class window.
    void ShowMenu(QPoint globalPoint, CGBSeatPane* seat);
    // A double-click on a seat, or Edit Student Information: the Student Information of the
    // seat's student, whose name and values the seats show as they are afterwards.
    void EditStudent(CGBSeatPane& pane);

    // Prints the chart on one page, 1.25 times its size on the screen.
    void Print(QPrinter& printer);
    // Print Classroom and Print while the chart is in front: the print dialog on the
    // window's printer, turned sideways when the teacher wants, then the chart.
    void PrintWithDialog();

    // CommandTarget: Print prints the chart.
    bool Handles(int id) const override { return m_commands.Handles(id); }
    CommandState State(int id) const override { return m_commands.State(id); }
    void Run(int id) override { m_commands.Run(id); }

    static const QString kNoScoresOnSmallSeats;

    // The screen the room is laid out for: the area of the window the classroom will fill
    // (so that the chart fits what the teacher sees), or, for a widget that is not laid
    // out in a window, its screen less 130 pixels of window chrome; and the base font's
    // height.
    static ClassroomScreen ScreenOf(const QWidget& widget, const QFont& font);

Q_SIGNALS:
    // A command of a pop-up menu, or Student Info for a seat's student (made the class's
    // current student): the class window runs it.
    void CommandChosen(int id);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    // A right click on the room, or the menu key while the room has the keyboard.
    void contextMenuEvent(QContextMenuEvent* event) override;
    // A hidden classroom keeps no score edit open.
    void hideEvent(QHideEvent* event) override;

private:
    void MakeSeatPanes();
    void PaintRoom(QPainter& painter, bool screen) const;
    void DrawRoomFrame(QPainter& painter) const;
    void EndCurrentEdit();
    void Refresh();

    CGDoc& m_doc;
    ClassroomLook m_look;
    SeatRandom& m_random;
    ClassWindow* m_frame;
    std::unique_ptr<ClassroomModel> m_model;
    QWidget* m_room;
    std::vector<CGBSeatPane*> m_seatPanes;
    std::unique_ptr<CGBSeatTracker> m_tracker;
    CommandSet m_commands;
};
