#pragma once

#include <QString>

#include <vector>

class CGBCategory;

// Which assignments of a category a student has not turned in, or turned in late or
// incomplete. The assignments examined are the category's first columns, up to the first
// that has neither an ID nor a maximum; of those, only assignments somebody has scored
// (handed out) count, except that a class of one student lists every examined assignment
// it has no score in as missing.
class MissingAssignmentChoice
{
public:
    enum class State { Missing, Late, Incomplete };

    struct Assignment {
        int column = 0; // 0-based
        State state = State::Missing;
    };

    MissingAssignmentChoice(const CGBCategory& category, int student, int classStudents);

    // The examined columns: the leading columns with an ID or a maximum.
    static int ExaminedColumns(const CGBCategory& category);

    // The missing assignments: no score cell, or an empty one.
    std::vector<Assignment> Missing() const;
    // The late and incomplete ones (handed out, whatever the class's size); incomplete
    // wins over late.
    std::vector<Assignment> LateOrIncomplete() const;

    // The assignment's description, else its ID.
    QString Name(int column) const;
    // "ID or description;  Date: date;  Points: maximum" as the report lists an
    // assignment: the description, else the ID; the date when set; the maximum unless
    // `withPoints` is false or the column has no maximum cell.
    QString Describe(int column, bool withPoints) const;

private:
    bool HandedOut(int column) const;

    const CGBCategory& m_category;
    int m_student;
    bool m_oneStudent;
};
