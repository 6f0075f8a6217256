#pragma once

#include <QString>

#include <cstddef>
#include <vector>

class CGDoc;

// The students of a class whose web ID and name an earlier student of the class has too:
// the service keys a student's enrolment and pages by the two, so it keeps one student of
// them, and the later ones have no enrolment and no pages of their own. Found in one walk
// of the class, for runs that ask of every student.
class SharedWebStudents
{
public:
    explicit SharedWebStudents(CGDoc& doc);

    // Why the student of the row has no enrolment and no pages of their own; empty when the
    // student has their own (or the row is empty or out of the class).
    QString Refusal(std::size_t row) const;

private:
    std::vector<QString> m_refusals;
};
