#pragma once

#include "model/StudentContact.h"

#include <QString>

class CGBStudentRecord;

// What the Student Information dialog shows and edits for one student: the archive and
// report switches, the ID number, name, contact data and the comments.
struct StudentInfo : StudentContact {
    bool archived = false;
    QString privateComments;
    bool secondLanguage = false;
    bool markIncomplete = false;
    QString reportComments;

    static StudentInfo From(const CGBStudentRecord& student);
    // Stores the values into the student through its setters, so that the name keeps the
    // archive mark the switch asks for and the ID its numeric value. Values the student
    // holds already are no change: nothing is stored, and false is returned.
    bool StoreInto(CGBStudentRecord& student) const;

    bool operator==(const StudentInfo&) const = default;
};
