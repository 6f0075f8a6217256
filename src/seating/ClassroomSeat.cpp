/*
 * Gives a seat its student and derives the two name texts from that student's unmarked name.
 */
#include "seating/ClassroomSeat.h"

#include "model/CGBStudentRecord.h"

namespace {
constexpr int kSingleNameLength = 15;
}

bool ClassroomSeat::SetStudent(CGBStudentRecord* newStudent)
{
    if (newStudent)
        student = newStudent;
    if (!student)
        return false;
    const QString name = student->NameUnmarked();
    firstName.clear();
    lastName.clear();
    if (name.isEmpty())
        return false;
    // A separator counts only from position 1, so the part before it is not empty: "Smith, Ann
    // Lee" gives last name Smith and first name Ann Lee.
    if (const auto comma = name.indexOf(QStringLiteral(", ")); comma >= 1) {
        lastName = name.left(comma);
        firstName = name.mid(comma + 2);
    } else if (const auto blank = name.indexOf(QLatin1Char(' ')); blank >= 1) {
        firstName = name.left(blank);
        lastName = name.mid(blank + 1);
    } else {
        lastName = name.left(kSingleNameLength);
    }
    return true;
}
