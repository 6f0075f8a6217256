#pragma once

#include "seating/ClassroomSeat.h"

#include <QString>

#include <functional>

class CGBSubject;
class ClassroomModel;
class SeatRandom;

// The three orders that reseat a whole class: by name, at random, and in mixed-ability
// groups laid out as blocks of desks. Each reorders the classroom's seat list, moves the
// seats and gives up the recalled arrangement.
class SeatOrders
{
public:
    SeatOrders(ClassroomModel& classroom, SeatRandom& random);

    // Named students in name order (case ignored) on the lowest seat numbers; seats
    // without a last name after them.
    void Alphabetize();
    // Every named student at a place drawn at random (every order equally likely); seats
    // without a name after them.
    void Randomize();
    // Ranks the students by their overall average in the subject (the caller's: the one
    // the class shows; null for none), asks for the group size and forms groups of
    // one student from each band of the ranking; students left over are stacked at the
    // room's left edge. Messages go through the application's prompt. False when it
    // stopped: before reordering (no averages, no group size), or with the seats reordered
    // but not moved (a group size other than 2 to 6, groups that do not fit the room).
    bool GroupByAbility(const CGBSubject* subject, const std::function<int()>& askGroupSize);

    static const QString kNoAverages;
    static const QString kGroupSizeTooLarge;
    static const QString kGroupsDoNotFit;

private:
    struct Blocks;
    // Seats whose student takes part first, in `before` order; the rest keep their order behind.
    void SortSeats(const std::function<bool(const ClassroomSeat&)>& takesPart,
        const std::function<bool(const ClassroomSeat&, const ClassroomSeat&)>& before);
    void RenumberSortKeys();
    bool LayOutGroups(int groupSize);
    bool FitBlocks(int groupSize, Blocks& blocks) const;
    void PlaceGroup(int& next, int groupSize, int x, int y);

    ClassroomModel& m_classroom;
    SeatRandom& m_random;
};
