#pragma once

#include "seating/ClassroomGeometry.h"
#include "seating/ClassroomSeat.h"

#include <QRect>
#include <QString>

#include <memory>
#include <optional>
#include <vector>

class CGBSubject;
class CGDoc;
struct SeatPlacement;

// The seating chart of one class without its windows: one seat per student placed in the
// room, the current seat that the keys move, dragging and swapping, the grid, the named
// arrangements and the values shown on the seats. The classroom view draws it and turns
// keys and mouse drags into its operations; the seat orders (SeatOrders) reorder its seats.
//
// Every change the teacher makes to the seats (a drop, a swap, an order, a recalled
// arrangement) is written into the class's current arrangement, so that saving the class
// keeps the chart as it is shown.
//
// The seats show the grades of the subject the class shows, which the caller hands to each
// operation that takes values from it (null for a class without one). The model keeps no
// subject of its own: the chart lives as long as its window, in which the teacher switches
// subjects and deletes them.
class ClassroomModel
{
public:
    using SeatList = std::vector<std::unique_ptr<ClassroomSeat>>;

    ClassroomModel(CGDoc& doc, const ClassroomScreen& screen);

    // ---- building
    // Makes one seat per student and places them from the class's current arrangement;
    // students added since then take free grid cells. A
    // class whose current arrangement holds no position (a new class, or one whose seats
    // were reset) seats its students in list order on the grid. A class laid out for
    // another screen or font is put on the grid afresh by the next EnsureLayout. Neither
    // layout is stored: the program makes it again alike each time the chart is shown, and
    // the teacher's first change to the seats stores the chart as shown. The seats show the
    // subject's summary.
    void InitSeats(const CGBSubject* subject);
    // Puts the seats on the grid when the layout is no longer valid; true when it did.
    bool EnsureLayout();
    // Seat k of the list (1-based) goes to column (k - 1) mod C, the first seats filling
    // the bottom row. Nothing of the class changes.
    void ArrangeInGrid();

    // ---- seats and places
    const SeatList& Seats() const { return m_seats; }
    SeatList& Seats() { return m_seats; }
    ClassroomSeat* SeatOfStudent(const CGBStudentRecord* student) const;
    ClassroomSeat* CurrentSeat() const { return m_currentSeat; }
    int CurrentSeatNumber() const { return m_currentSeatNumber; }
    const ClassroomGeometry& Geometry() const { return m_geometry; }
    QRect SeatRect(const ClassroomSeat& seat) const { return QRect(seat.corner, m_geometry.SeatSize()); }
    // Moves the seat when it stays inside the room; its new seat number, or 0 when refused.
    int MoveSeat(ClassroomSeat& seat, QPoint corner);
    // Puts the seat at a place known to be a seat's place and renumbers it.
    void PlaceSeat(ClassroomSeat& seat, QPoint corner);

    // ---- the current seat and the keys
    // The last seat of the list with the number becomes current (null, nothing else
    // changed, when none has it); the cursor takes the number either way.
    ClassroomSeat* SelectSeatByNumber(int number, bool highlight);
    // Tab and Right; Left; Up; Down and Enter. With the grid off every key but Tab and
    // Right moves as NextSeat does. Positions without a seat are passed over.
    void NextSeat(bool highlight);
    void PreviousSeat(bool highlight);
    void SeatUp(bool highlight);
    void SeatDown(bool highlight);
    void ClearCursor() { m_currentSeatNumber = 0; }

    // ---- dragging
    // The first seat of the list other than `except` whose rectangle meets the rectangle.
    ClassroomSeat* SeatMeeting(const QRect& rect, const ClassroomSeat* except) const;
    // Ends a drag whose rectangle came to rest at `dropped`, the mouse at dropPoint. Onto
    // another seat the two exchange places (and, with the grid off, their numbers); else
    // the seat snaps to a free grid cell (grid on) or moves to the new corner (grid off).
    void DropSeat(ClassroomSeat& seat, const QRect& dropped, QPoint dropPoint);
    // Moves the seat to the corner of the grid cell under the point when no seat occupies
    // that cell; false when nothing moved.
    bool SnapSeatToGrid(QPoint point, ClassroomSeat& seat);

    // ---- switches
    bool GridOn() const { return m_gridOn; }
    void SetGrid(bool on) { m_gridOn = on; }
    bool SmallSeats() const { return m_smallSeats; }
    bool HideScores() const { return m_hideScores; }
    void ToggleHideScores() { m_hideScores = !m_hideScores; }

    // ---- arrangements
    // Writes every seat into the class's current arrangement, with the rows, columns, grid
    // and the screen they were laid out on; true when a stored value changed.
    bool SaveArrangement();
    // Appends a named arrangement of the seats as they are; the class is marked modified.
    void AddArrangement(const QString& name);
    // Removes the arrangement last recalled and stores the seats as the current one; false
    // (nothing done) when none was recalled or it is gone.
    bool DeleteArrangement();
    bool CanDeleteArrangement() const;
    // Recalls saved arrangement i: rows, columns, grid and the seat places.
    void SelectArrangement(int index);
    int ArrangementIndex() const { return m_arrangementIndex; }
    void ForgetArrangement() { m_arrangementIndex = -1; }

    // ---- values on the seats
    // Category 1 and up of the subject, column 0-based.
    void ShowAssignment(CGBSubject* subject, int category, int column);
    void ShowSeatSummaries(const CGBSubject* subject);
    // The seat's value text again from its cell in the subject, after its score was edited.
    void RefreshSeatValue(CGBSubject* subject, ClassroomSeat& seat) const;
    // Every seat splits its student's name again and takes its value again from the subject
    // (the students' information or grades changed).
    void RefreshSeatNames(CGBSubject* subject);
    const QString& Title() const { return m_title; }
    const QString& Subtitle() const { return m_subtitle; }

    // ---- used by the seat orders
    CGDoc& Document() const { return m_doc; }
    // Every seat with a student takes the student's place in the class list as its number.
    void SyncStudentNumbers();
    // Keeps the places of the seats and hands them out in the seats' list order: the k-th
    // seat of the list goes to the k-th place by increasing seat number.
    void ReseatInNumberOrder();
    // After an order: the seats are stored, the recalled arrangement is given up and the
    // first seat becomes current.
    void FinishOrder();
    // Stores the seats as they are shown, marking the class modified (grades kept) when
    // that changed the stored arrangement.
    void Commit();

private:
    void FitGridToRoom(int seats);
    // Puts a seat whose stored place lies outside the room at the nearest place inside, or
    // on a free grid cell when another seat is there.
    void BringInside(ClassroomSeat& seat, QPoint corner);
    void SeatNewcomers(const CGBSubject* subject);
    // The corner of the first grid cell, front row first, that no seat overlaps.
    std::optional<QPoint> FreeGridCell() const;
    SeatPlacement PlacementOf(const ClassroomSeat& seat) const;
    void Step(int (ClassroomModel::*next)(int) const, bool highlight);
    int NextNumber(int n) const;
    int PreviousNumber(int n) const;
    int UpNumber(int n) const;
    int DownNumber(int n) const;
    void ShowSummary(const CGBSubject* subject, ClassroomSeat& seat) const;
    void SetTitles(const CGBSubject* subject, int category, int column);

    CGDoc& m_doc;
    ClassroomScreen m_screen;
    ClassroomGeometry m_geometry;
    SeatList m_seats;
    ClassroomSeat* m_currentSeat = nullptr;
    QString m_title;
    QString m_subtitle;
    int m_currentSeatNumber = 0;
    int m_arrangementIndex = -1;
    int m_shownCategory = 0; // 0: the summary
    int m_shownColumn = 0;
    bool m_gridOn = false;
    bool m_hideScores = false;
    bool m_layoutValid = true;
    bool m_smallSeats = false;
};
