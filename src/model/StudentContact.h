#pragma once

#include <QString>

class CGBStudentRecord;

// The contact fields of a student that both the Student Information dialog and the
// discipline referral show and edit: the one list of them, read from the student and stored
// back through its setters (the ID number and the name within their limits).
struct StudentContact {
    QString name;
    QString idNumber;
    QString parentName;
    QString address; // lines separated by carriage return + line feed
    QString phone;
    QString yearInSchool;
    QString email;
    QString email2;

    static StudentContact Of(const CGBStudentRecord& student);
    // Ends the name's edit, as a dialog that set it does.
    void StoreInto(CGBStudentRecord& student) const;

    bool operator==(const StudentContact&) const = default;
};
